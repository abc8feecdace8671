#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine {

/// The edge of a rectangle with round corners, as a polygon fine enough to look smooth.
class Outline {
 public:
  Outline(const Rect& rect, float radius, float pixel_size);

  /// The corners of the polygon moved outwards by `growth`, anticlockwise. Their number does not depend on `growth`.
  std::vector<Vec2> Points(float growth) const;

 private:
  Rect rect_;
  float radius_;
  /// Across the first corner, from +x to +y.
  std::vector<Vec2> normals_;
};

}  // namespace engine
