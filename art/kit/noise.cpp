/*
 * Makes repeatable noise by hashing lattice coordinates. Draw turns a lattice point and a seed
 * into three numbers through Scramble; LatticeNoise blends slopes made of them, and Layered sums
 * finer and finer copies. CellAt uses Draw to scatter centres, and Dice runs a counter through
 * Scramble.
 */
#include "kit/noise.h"

#include <algorithm>

namespace art {
namespace {

uint32_t Scramble(uint32_t bits) {
  bits = (bits ^ bits >> 16) * 0x7feb352du;
  bits = (bits ^ bits >> 15) * 0x846ca68bu;
  return bits ^ bits >> 16;
}

/// Three numbers from 0 to 1 that belong to a lattice point.
Vec3 Draw(glm::ivec3 corner, int seed) {
  // Negative coordinates wrap to large unsigned values, which is well defined and keeps them
  // distinct.
  const glm::uvec3 key(corner);
  const uint32_t bits = Scramble(key.x * 73856093u + key.y * 19349663u + key.z * 83492791u + seed * 0x9e3779b9u);
  return Vec3(bits & 1023, bits >> 10 & 1023, bits >> 20 & 1023) / 1023.f;
}

/// Gradient noise; the lattice repeats after `period` cells in x and y where that is above 0.
float LatticeNoise(Vec3 point, glm::ivec2 period, int seed) {
  constexpr float kGainToUnitRange = 1.4f;
  const Vec3 base = glm::floor(point);
  const Vec3 within = point - base;
  // This curve is flat at 0 and 1, so that no crease shows where cells meet.
  const Vec3 eased = within * within * within * (within * (within * 6.f - 15.f) + 10.f);
  // At z exactly 0 the upper four corners would have no share, so flat noise costs half.
  const int corners = within.z == 0 ? 4 : 8;
  float sum = 0;
  for (int i = 0; i < corners; ++i) {
    const Vec3 offset(i & 1, i >> 1 & 1, i >> 2);
    glm::ivec3 corner(base + offset);
    // The second remainder brings negatives into range: with period 4, -1 becomes 3. Only x is
    // tested, so a period needs both parts above 0.
    if (period.x > 0) corner = {(glm::ivec2(corner) % period + period) % period, corner.z};
    const Vec3 share = glm::mix(1.f - eased, eased, offset);
    sum += share.x * share.y * share.z * glm::dot(Draw(corner, seed) * 2.f - 1.f, within - offset);
  }
  return sum * kGainToUnitRange;
}

float Layered(Vec3 point, glm::ivec2 period, int octaves, int seed) {
  float sum = 0;
  for (int octave = 0; octave < octaves; ++octave) {
    const int fineness = 1 << octave;
    // The period grows with the fineness, so each layer repeats just once per tile. The shifted
    // seed keeps layers from being copies of each other.
    sum += LatticeNoise(point * static_cast<float>(fineness), period * fineness, seed + octave * 101) / fineness;
  }
  return sum;
}

}  // namespace

float Noise(Vec3 point, int seed) { return LatticeNoise(point, {0, 0}, seed); }

float Noise(Vec2 point, int seed) { return Noise(Vec3(point, 0), seed); }

float FractalNoise(Vec3 point, int octaves, int seed) { return Layered(point, {0, 0}, octaves, seed); }

float FractalNoise(Vec2 point, int octaves, int seed) { return FractalNoise(Vec3(point, 0), octaves, seed); }

float TilingNoise(Vec2 uv, glm::ivec2 cells, int octaves, int seed) {
  return Layered({uv * Vec2(cells), 0}, cells, octaves, seed);
}

NoiseCell CellAt(Vec2 point, int seed) {
  NoiseCell cell{.distance = 9};
  float second = 9;
  for (int i = 0; i < 9; ++i) {
    const Vec2 square = glm::floor(point) + Vec2(i % 3 - 1, i / 3 - 1);
    const Vec3 drawn = Draw({glm::ivec2(square), 0}, seed);
    const float distance = glm::distance(point, square + Vec2(drawn));
    // Must run before the nearest is replaced. With 0.5 nearest and 0.8 second, a new 0.3 first
    // makes the second 0.5, then becomes the nearest.
    second = std::min(second, std::max(distance, cell.distance));
    if (distance < cell.distance) cell = {.distance = distance, .pick = drawn.z};
  }
  cell.edge = second - cell.distance;
  return cell;
}

// The top 24 bits fit a float exactly, so the share is at least 0 and stays below 1.
float Dice::Between(float low, float high) { return glm::mix(low, high, (Scramble(++count_) >> 8) / 16777216.f); }

// The count must be above 0, as the remainder by 0 is undefined.
int Dice::Below(int count) { return static_cast<int>(Scramble(++count_) % static_cast<uint32_t>(count)); }

}  // namespace art
