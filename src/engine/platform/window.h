#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/math.h"

union SDL_Event;

namespace engine {

class Surface;

struct WindowOptions {
  std::string title;
  /// In the desktop's units. Without one: 540 x 960, or less on a small display.
  std::optional<glm::ivec2> size;
  bool fullscreen = false;
};

/// The part of a `size` window that the portrait picture fills: centred, and as large as fits.
Rect Letterbox(Vec2 size);

/// The game's window. Open it before anything is drawn; its loop is `while (window.PumpEvents()) { frame; Present; }`.
class Window {
 public:
  /// Throws `std::runtime_error`, with one line for the player, when there is no display or no OpenGL ES 3.
  explicit Window(const WindowOptions& options);

  /// Puts touches, mouse and keys into the input queue. False once the player has closed the window.
  bool PumpEvents();
  /// Draws the screen at the window's own resolution and shows it. A minimised window draws nothing.
  void Present();
  /// Sleeps out the rest of a thirtieth of a second. Returns the seconds since it last returned.
  float WaitForNextFrame();

 private:
  using Clock = std::chrono::steady_clock;

  void Translate(const SDL_Event& event);
  Vec2 WindowSize() const;
  /// From the window's units, origin at the top left, to virtual pixels.
  Vec2 ToScreen(Vec2 point) const;

  std::shared_ptr<Surface> surface_;
  Clock::time_point last_frame_ = Clock::now();
  Clock::time_point next_frame_ = last_frame_;
};

}  // namespace engine
