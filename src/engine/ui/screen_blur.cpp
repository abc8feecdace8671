/*
 * `Capture` builds a frozen blur material from `blur_size`, and `Paint` draws nothing while there
 * is no material.
 */
#include "engine/ui/screen_blur.h"

#include "engine/render/screen_effects.h"

namespace engine {

void ScreenBlur::Capture() { material = CreateBlurMaterial(blur_size, /*frozen=*/true); }

void ScreenBlur::Paint(Painter& painter, const Rect& rect) {
  if (material) Image::Paint(painter, rect);
}

}  // namespace engine
