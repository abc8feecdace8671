#pragma once

#include <array>
#include <optional>

#include "engine/math/math.h"

namespace engine::internal {

/// The hull of a few points in the world, padded by a radius: a sphere, a capsule, a triangle or a box.
struct Convex {
  std::array<Vec3, 8> points{};
  int count = 0;
  float radius = 0;
  /// The eight points are the corners of a box, the nth at (n & 1, n >> 1 & 1, n >> 2) along its edges.
  bool box = false;

  Bounds Box() const;
};

struct Gap {
  float distance = 0;  ///< 0 or less when the shapes touch.
  Vec3 point{0};       ///< On the second shape.
  Vec3 normal{0};      ///< From the second shape towards the first; zero if their hulls meet.
};

Gap GapBetween(const Convex& first, const Convex& second);
/// Whether the two meet: `GapBetween(first, second).distance <= 0`, but found far sooner for boxes and triangles, and
/// points against boxes.
bool Meet(const Convex& first, const Convex& second);

/// Where a sphere (or, with radius 0, a point) moving along `ray` first touches `shape`; `distance` is how far it went.
/// Nothing if it starts inside.
std::optional<Gap> Sweep(const Ray& ray, float radius, float max_distance, const Convex& shape);

/// How far along `ray` it enters `box`: 0 from inside, nothing if it misses.
std::optional<float> Entry(const Ray& ray, const Bounds& box, float max_distance);

}  // namespace engine::internal
