#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "kit/math.h"

namespace art {

/// Points in a plane: a closed figure to extrude, or an open profile to turn on the lathe.
using Outline = std::vector<Vec2>;
/// Points in space to sweep along.
using Path = std::vector<Vec3>;

/// A number that varies smoothly with another, never overshooting its keys: `Ramp({{0, 1}, {0.7f, 2}, {1, 0}})`.
/// A plain number is a constant ramp.
class Ramp {
 public:
  Ramp(float constant) : keys_{{0, constant}} {}
  /// Keys are (where, value), in rising order of where. Beyond the ends the value holds.
  Ramp(std::initializer_list<Vec2> keys) : keys_(keys) {}
  float operator()(float where) const;

 private:
  float SlopeAt(size_t key) const;
  std::vector<Vec2> keys_;
};

/// A smooth curve through the points, with `steps` pieces between each two.
Outline Spline(const Outline& points, int steps = 6, bool closed = false);
Path Spline(const Path& points, int steps = 6, bool closed = false);

/// The same line with every corner rounded off, starting `radius` before it (less where the sides are short).
Outline RoundCorners(const Outline& points, float radius, int steps = 4, bool closed = false);
Path RoundCorners(const Path& points, float radius, int steps = 4, bool closed = false);

/// `steps` + 1 points of a curve given for 0 to 1.
Path Trace(int steps, const std::function<Vec3(float)>& point_at);
/// The point at a share (0 to 1) of the path's length.
Vec3 PointAlong(const Path& path, float share);
/// The same line as `steps` + 1 evenly spaced points.
Path Resample(const Path& path, int steps);
/// The outline as a path in the x-y plane.
Path ToPath(const Outline& outline, float z = 0);

/// Part of a circle, by degrees from +x towards +y.
Outline Arc(Vec2 center, float radius, float from_degrees, float to_degrees, int steps = 12);

/// Closed figures, centred on the origin.
Outline EllipseOutline(Vec2 radii, int points = 24);
Outline RectOutline(Vec2 size, float corner_radius = 0, int corner_steps = 5);
Outline StarOutline(int tips, float outer_radius, float inner_radius);
Outline HeartOutline(float width, int points = 40);

}  // namespace art
