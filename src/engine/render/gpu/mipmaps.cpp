#include "engine/render/gpu/mipmaps.h"

namespace engine::gpu {

std::vector<Color32> Halved(std::span<const Color32> pixels, glm::ivec2 size) {
  const glm::ivec2 half = HalfSize(size);
  std::vector<Color32> halved(static_cast<size_t>(half.x) * half.y);
  for (int y = 0; y < half.y; ++y) {
    for (int x = 0; x < half.x; ++x) {
      glm::uvec3 color{0};
      unsigned weights = 0;
      unsigned alpha = 0;
      for (int corner = 0; corner < 4; ++corner) {
        const int column = std::min(2 * x + corner % 2, size.x - 1);
        const int row = std::min(2 * y + corner / 2, size.y - 1);
        const Color32 pixel = pixels[row * size.x + column];
        const unsigned weight = pixel.a + 1u;  // Where all is transparent, a plain average remains.
        color += glm::uvec3(pixel.r, pixel.g, pixel.b) * weight;
        weights += weight;
        alpha += pixel.a;
      }
      const glm::u8vec3 mean((color + weights / 2) / weights);
      halved[y * half.x + x] = {mean.r, mean.g, mean.b, static_cast<std::uint8_t>((alpha + 2) / 4)};
    }
  }
  return halved;
}

Mipmaps MipmapsOf(std::span<const Color32> pixels, glm::ivec2 size) {
  Mipmaps mipmaps;
  for (; size != glm::ivec2(1); size = HalfSize(size)) pixels = mipmaps.emplace_back(Halved(pixels, size));
  return mipmaps;
}

}  // namespace engine::gpu
