/*
 * Connects the game to its SDL window: events become entries in the input queue, the finished
 * picture is shown between bars, and the loop is held to a steady pace. Drawing and input both go
 * through Letterbox, so a touch lands on what is seen beneath it; changing one side alone would
 * shift them apart.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <thread>
#include <utility>

#include "engine/input/input.h"
#include "engine/platform/surface.h"
#include "engine/render/drawing.h"
#include "engine/render/gpu/device.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

constexpr Color kBarColor = Rgb(0x2b1a33);
// Touch ids are moved up by one when they are queued, so touch 0 becomes finger 1 and isn't taken
// for the mouse.
constexpr std::int64_t kMouseFinger = 0;

Kind FingerKind(std::uint32_t type) {
  if (type == SDL_FINGERDOWN) return Kind::Down;
  return type == SDL_FINGERUP ? Kind::Up : Kind::Move;
}

}  // namespace

Rect Letterbox(Vec2 size) {
  // The tighter side sets the scale. A 1000 x 960 window fits a 1080 x 1920 screen at 0.5, which
  // gives a 540 x 960 picture starting at x = 230. The minimum of 1 keeps ToScreen from dividing
  // by zero in a tiny window.
  const Vec2 fit = size / kScreenSize;
  const Vec2 picture = glm::max(glm::round(kScreenSize * std::min(fit.x, fit.y)), 1.0f);
  return Rect::FromSize(glm::floor((size - picture) * 0.5f), picture);
}

Window::Window(const WindowOptions& options) : surface_(Surface::OpenOnDisplay(options)) { gpu::DrawOn(surface_); }

bool Window::PumpEvents() {
  gpu::DrawOn(surface_);  // The window may outlive a run.
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Events queued behind the quit stay unread.
    if (event.type == SDL_QUIT) return false;
    Translate(event);
  }
  return true;
}

void Window::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      Input.Push({.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                  .position = ToScreen({event.button.x, event.button.y}),
                  .finger = kMouseFinger});
      break;
    case SDL_MOUSEMOTION:
      Input.Push({.kind = Kind::Move, .position = ToScreen({event.motion.x, event.motion.y}), .finger = kMouseFinger});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A touch pad reports fingers too, but moves the mouse.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
      // SDL gives finger positions as fractions from 0 to 1, so they are scaled to the window
      // units that the mouse uses.
      Input.Push({.kind = FingerKind(event.type),
                  .position = ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * WindowSize()),
                  .finger = kMouseFinger + 1 + event.tfinger.fingerId});
      break;
    case SDL_MOUSEWHEEL:
      Input.Push({.kind = Kind::Wheel, .wheel = event.wheel.preciseY});
      break;
    case SDL_TEXTINPUT:
      Input.Push({.kind = Kind::Text, .text = event.text.text});
      break;
    case SDL_KEYDOWN:
      Input.Push({.kind = Kind::Key, .text = SDL_GetKeyName(event.key.keysym.sym)});
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input.Push({.kind = Kind::FocusLost});
      break;
    default:
      break;
  }
}

void Window::Present() {
  if (SDL_GetWindowFlags(surface_->Handle()) & SDL_WINDOW_MINIMIZED) return;
  glm::ivec2 pixels;
  // Drawing needs real pixels, which can outnumber the window units of the input on a dense
  // display.
  SDL_GL_GetDrawableSize(surface_->Handle(), &pixels.x, &pixels.y);
  const Rect place = Letterbox(pixels);
  const glm::ivec2 size = place.Size();
  gpu::ShowInWindow(DrawScreen(size.x, size.y), place.min, kBarColor);
  SDL_GL_SwapWindow(surface_->Handle());
}

float Window::WaitForNextFrame() {
  constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
  // A late frame is not made up for.
  next_frame_ = std::max(next_frame_ + kFrame, Clock::now());
  // With frames 33 ms apart and the last due at 100, work done at 120 sleeps until 133, while work
  // done at 150 makes 150 the new due time and goes straight on.
  std::this_thread::sleep_until(next_frame_);
  // The clock is read after the sleep, so the returned time includes any oversleeping.
  const Clock::time_point previous = std::exchange(last_frame_, Clock::now());
  return std::chrono::duration<float>(last_frame_ - previous).count();
}

Vec2 Window::WindowSize() const {
  glm::ivec2 size;
  SDL_GetWindowSize(surface_->Handle(), &size.x, &size.y);
  return size;
}

Vec2 Window::ToScreen(Vec2 point) const {
  // SDL counts y downward and the screen upward, hence the flip: (270, 240) in a 540 x 960 window
  // becomes (540, 1440). Points on the bars fall outside the screen's range and aren't clamped.
  const Vec2 size = WindowSize();
  const Rect place = Letterbox(size);
  return (Vec2(point.x, size.y - point.y) - place.min) / place.Size() * kScreenSize;
}

}  // namespace engine
