#include "engine/platform/surface.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

constexpr glm::ivec2 kDefaultSize{540, 960};
constexpr glm::ivec2 kSmallestSize{135, 240};
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

glm::ivec2 SizeThatFitsDisplay() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kDefaultSize;
  const Vec2 room = Vec2(usable.w, usable.h) * kShareOfDisplay;
  return glm::min(kDefaultSize, glm::ivec2(Letterbox(room).Size()));
}

/// Where there is no display, SDL falls back on a driver that shows nothing.
bool DriverShowsNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

std::shared_ptr<Surface> Surface::OpenOnDisplay(const WindowOptions& options) {
  // Fingers and the mouse are told apart, so neither may be reported as the other too.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Looking for Wayland where it cannot be prints a complaint of its own.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  auto surface = std::make_shared<Surface>();
  if (DriverShowsNothing()) throw std::runtime_error("There is no display to open a window on");

  std::uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  surface->Open(options.title, options.size.value_or(SizeThatFitsDisplay()), flags);
  SDL_SetWindowMinimumSize(surface->window_, kSmallestSize.x, kSmallestSize.y);
  SDL_GL_SetSwapInterval(1);
  return surface;
}

std::shared_ptr<Surface> Surface::OpenOffscreen() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
  if (!started) Fail("Drawing without a display is not available");
  auto surface = std::make_shared<Surface>();
  surface->Open("", {1, 1}, SDL_WINDOW_HIDDEN);
  return surface;
}

void Surface::Open(const std::string& title, glm::ivec2 size, std::uint32_t flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Only finished pictures reach the window.

  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             flags | SDL_WINDOW_OPENGL);
  if (!window_) Fail("The window could not be opened");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("The graphics driver does not offer OpenGL ES 3");
}

Surface::~Surface() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// The graphics driver must stay loaded to the end, or the leak checker takes what its globals hold for lost.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif
