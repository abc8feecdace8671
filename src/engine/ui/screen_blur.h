#pragma once

#include "engine/ui/image.h"

namespace engine {

/// A blurred still of all that is drawn behind its widget. It shows nothing until it captures.
class ScreenBlur : public Image {
 public:
  /// See `CreateBlurMaterial`.
  float blur_size = 4;

  /// Takes the still when the screen is next drawn.
  void Capture();
  void Release() { material = nullptr; }

  void Paint(Painter& painter, const Rect& rect) override;
};

}  // namespace engine
