#pragma once

#include <memory>

#include "engine/platform/window.h"

struct SDL_Window;

namespace engine {

/// A window of the system, shown or not, with its OpenGL ES 3 context, which is current while it lives.
class Surface {
 public:
  /// Both throw `std::runtime_error` with one line for the player.
  static std::shared_ptr<Surface> OpenOnDisplay(const WindowOptions& options);
  static std::shared_ptr<Surface> OpenOffscreen();

  Surface() = default;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface();

  SDL_Window* Handle() const { return window_; }

 private:
  void Open(const std::string& title, glm::ivec2 size, std::uint32_t flags);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
