/*
 * Shrinks pictures on the processor by averaging blocks of 2 x 2 pixels, each level made from the
 * one before. Pixels lie row by row, and both sides must be at least 1.
 */
#include "engine/render/gpu/mipmaps.h"

#include <algorithm>
#include <array>

namespace engine::gpu {

std::vector<Color32> Halved(std::span<const Color32> pixels, glm::ivec2 size) {
  const glm::ivec2 half = HalfSize(size);
  std::vector<Color32> halved(static_cast<size_t>(half.x) * half.y);
  for (int y = 0; y < half.y; ++y) {
    // The clamp matters only for a side of one pixel, which is then read twice. Of 5 rows, the
    // last is left out.
    const Color32* lower = &pixels[static_cast<size_t>(std::min(2 * y, size.y - 1)) * size.x];
    const Color32* upper = &pixels[static_cast<size_t>(std::min(2 * y + 1, size.y - 1)) * size.x];
    for (int x = 0; x < half.x; ++x) {
      const int left = std::min(2 * x, size.x - 1);
      const int right = std::min(2 * x + 1, size.x - 1);
      const std::array<Color32, 4> corners{lower[left], lower[right], upper[left], upper[right]};
      glm::uvec3 color{0};
      unsigned alpha = 0;
      if (std::ranges::all_of(corners, [&](Color32 pixel) { return pixel.a == corners[0].a; })) {
        // Equal weights, as inside most pictures and all round them, leave a plain average, without a division.
        for (const Color32 pixel : corners) color += glm::uvec3(pixel.r, pixel.g, pixel.b);
        color = (color + 2u) / 4u;
        alpha = 4u * corners[0].a;
      } else {
        unsigned weights = 0;
        for (const Color32 pixel : corners) {
          const unsigned weight = pixel.a + 1u;  // Where all is transparent, a plain average remains.
          color += glm::uvec3(pixel.r, pixel.g, pixel.b) * weight;
          weights += weight;
          alpha += pixel.a;
        }
        // Rounded to nearest. Red 200 at alpha 255 beside three clear black pixels gives (51200 +
        // 129) / 259 = 198, where a plain average gives 50.
        color = (color + weights / 2) / weights;
      }
      const glm::u8vec3 mean(color);
      halved[y * half.x + x] = {mean.r, mean.g, mean.b, static_cast<std::uint8_t>((alpha + 2) / 4)};
    }
  }
  return halved;
}

Mipmaps MipmapsOf(std::span<const Color32> pixels, glm::ivec2 size) {
  Mipmaps mipmaps;
  // `pixels` then views the level just stored; its buffer stays put when the outer vector grows. 4
  // x 2 gives 2 x 1 and 1 x 1; a single pixel gives none.
  for (; size != glm::ivec2(1); size = HalfSize(size)) pixels = mipmaps.emplace_back(Halved(pixels, size));
  return mipmaps;
}

}  // namespace engine::gpu
