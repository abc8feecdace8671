/*
 * Recolours and counts the pixels of design pictures, where any alpha above 0 makes a pixel part
 * of the design.
 */
#include "tools/cosmetics/designs.h"

namespace salon {

TexturePtr Recolored(const Texture& design, Color color) {
  const Color32 tint = ToColor32(color);
  const TexturePtr copy = design.Copy();
  for (Color32& pixel : copy->EditPixels()) {
    if (pixel.a != 0) pixel = {tint.r, tint.g, tint.b, pixel.a};
  }
  return copy;
}

int FindDefaultPixelCount(const Texture& design) {
  return static_cast<int>(std::ranges::count_if(design.Pixels(), [](Color32 pixel) { return pixel.a != 0; }));
}

int FindRedPixelCount(const Texture& design, const Texture& mask) {
  const std::vector<Color32>& wanted = design.Pixels();
  const std::vector<Color32>& painted = mask.Pixels();
  int count = 0;
  // Pixels are paired by index, so both pictures need the same layout; a mask with fewer pixels
  // can throw from at.
  for (size_t i = 0; i < wanted.size(); ++i) count += wanted[i].a != 0 && painted.at(i).r != 0;
  return count;
}

}  // namespace salon
