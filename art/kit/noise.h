#pragma once

#include <cstdint>

#include "kit/math.h"

namespace art {

/// Smooth noise from about -1 to 1, with features about one unit wide.
float Noise(Vec3 point, int seed = 0);
float Noise(Vec2 point, int seed = 0);

/// Layers of noise, each twice as fine and half as strong as the last; from about -1 to 1.
float FractalNoise(Vec3 point, int octaves = 4, int seed = 0);
float FractalNoise(Vec2 point, int octaves = 4, int seed = 0);

/// Fractal noise that repeats with uv; its coarsest layer has `cells` features across and up.
float TilingNoise(Vec2 uv, glm::ivec2 cells, int octaves = 3, int seed = 0);

/// Where a point lies in a scatter of one centre per unit square: for glitter, spots, cracks and pebbles.
struct NoiseCell {
  float distance;  ///< To the nearest centre.
  float edge;      ///< 0 on the border between two cells, growing inward.
  float pick;      ///< From 0 to 1, the same all over one cell.
};
NoiseCell CellAt(Vec2 point, int seed = 0);

/// Random numbers that are the same on every machine.
class Dice {
 public:
  explicit Dice(int seed) : count_(static_cast<uint32_t>(seed) * 0x9e3779b9u) {}
  float Between(float low, float high);
  /// From 0 up to, but without, `count`.
  int Below(int count);

 private:
  uint32_t count_;
};

}  // namespace art
