/*
 * Shapes lines of points: smooth curves through them, rounded corners, even spacing and ready-made
 * closed figures. Templates do the work for plane and space alike, and the public overloads pass
 * their points on. Most figures start from Arc or from a few corners and are then scaled, rounded
 * or mirrored. Ramp applies the same cubic blend to single numbers, with slopes chosen to prevent
 * overshoot.
 */
#include "kit/curve.h"

#include <algorithm>

namespace art {
namespace {

template <class Point>
std::vector<Point> SplineThrough(const std::vector<Point>& points, int steps, bool closed) {
  const int count = points.size();
  if (count < 2) return points;
  // Neighbours beyond an open end are made by mirroring: with points at 1 and 3, the one before is
  // at -1. A closed line wraps around.
  const auto at = [&](int i) -> Point {
    if (closed) return points[(i + count) % count];
    if (i < 0) return 2.f * points[0] - points[1];
    return i < count ? points[i] : 2.f * points[count - 1] - points[count - 2];
  };
  // Each tangent is shared out by the lengths of the spans beside it, so that uneven spacing makes no loops.
  const auto tangent = [&](int i, float span) {
    const float around = glm::distance(at(i - 1), at(i)) + glm::distance(at(i), at(i + 1));
    // On a straight line with spans 1 and 3, the point between gets a tangent of 1 for the short
    // span and 3 for the long one. Coincident points give 0 instead of a division by zero.
    return (at(i + 1) - at(i - 1)) * (around > 0 ? span / around : 0.f);
  };
  std::vector<Point> curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const float span = glm::distance(at(i), at(i + 1));
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // Each piece leaves out its end point, which the next one supplies. Three points at 6 steps
      // make 13 points when open, once the last is added, and 18 when closed.
      curve.push_back(glm::mix(at(i), at(i + 1), Smooth(0, 1, t)) +
                      t * (1 - t) * ((1 - t) * tangent(i, span) - t * tangent(i + 1, span)));
    }
  }
  if (!closed) curve.push_back(points.back());
  return curve;
}

template <class Point>
std::vector<Point> WithRoundCorners(const std::vector<Point>& points, float radius, int steps, bool closed) {
  const size_t count = points.size();
  std::vector<Point> rounded;
  for (size_t i = 0; i < count; ++i) {
    const Point corner = points[i];
    const Point before = points[(i + count - 1) % count];
    const Point after = points[(i + 1) % count];
    // `reach` runs along the sides and is not the arc's own radius. Staying under half of each
    // side keeps neighbouring cuts from meeting.
    const float reach = std::min({radius, glm::distance(corner, before) * 0.49f, glm::distance(corner, after) * 0.49f});
    // Coincident points have no direction to normalize, so they are kept as they are, like the
    // ends of an open line.
    if (reach <= 0 || (!closed && (i == 0 || i + 1 == count))) {
      rounded.push_back(corner);
      continue;
    }
    const Point in = glm::normalize(before - corner);
    const Point out = glm::normalize(after - corner);
    // With this weight the rational curve is an exact circular arc.
    const float weight = glm::sqrt(glm::max(0.f, (1 - glm::dot(in, out)) / 2));
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // The middle control point is the corner itself, so it adds to the total but not to the
      // offset. For a right angle the weight is 0.707, and halfway the point lies 0.293 of the
      // reach from the corner along each side.
      const float total = (1 - t) * (1 - t) + 2 * weight * t * (1 - t) + t * t;
      rounded.push_back(corner + ((1 - t) * (1 - t) * in + t * t * out) * (reach / total));
    }
  }
  return rounded;
}

}  // namespace

float Ramp::SlopeAt(size_t key) const {
  const auto slope_after = [this](size_t i) { return (keys_[i + 1].y - keys_[i].y) / (keys_[i + 1].x - keys_[i].x); };
  if (key == 0) return slope_after(0);
  if (key + 1 == keys_.size()) return slope_after(key - 1);
  const float before = slope_after(key - 1);
  const float after = slope_after(key);
  // The harmonic mean stays below twice the gentler slope: 1 and 3 give 1.5. At a peak, a dip or
  // beside a flat span the slope is 0, so the curve turns exactly at the key.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Ramp::operator()(float where) const {
  // A ramp with one key always returns from one of these two checks; the code below needs two.
  if (where <= keys_.front().x) return keys_.front().y;
  if (where >= keys_.back().x) return keys_.back().y;
  // As `where` lies before the last key, the search ends in time, and on a span wider than zero.
  size_t key = 0;
  while (keys_[key + 1].x <= where) ++key;
  const float span = keys_[key + 1].x - keys_[key].x;
  const float t = (where - keys_[key].x) / span;
  return glm::mix(keys_[key].y, keys_[key + 1].y, Smooth(0, 1, t)) +
         span * t * (1 - t) * ((1 - t) * SlopeAt(key) - t * SlopeAt(key + 1));
}

Outline Spline(const Outline& points, int steps, bool closed) { return SplineThrough(points, steps, closed); }

Path Spline(const Path& points, int steps, bool closed) { return SplineThrough(points, steps, closed); }

Outline RoundCorners(const Outline& points, float radius, int steps, bool closed) {
  return WithRoundCorners(points, radius, steps, closed);
}

Path RoundCorners(const Path& points, float radius, int steps, bool closed) {
  return WithRoundCorners(points, radius, steps, closed);
}

Path Trace(int steps, const std::function<Vec3(float)>& point_at) {
  Path path;
  // Includes both ends, so `steps` must be at least 1.
  for (int step = 0; step <= steps; ++step) path.push_back(point_at(static_cast<float>(step) / steps));
  return path;
}

Vec3 PointAlong(const Path& path, float share) {
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  float left = glm::max(share, 0.f) * length;
  for (size_t i = 1; i < path.size(); ++i) {
    const float span = glm::distance(path[i - 1], path[i]);
    // For spans of 1 and 3 and a share of 0.5, 2 is left; the first span uses up 1, and the point
    // lies a third into the second. Spans of zero length are passed over without dividing by them.
    // Shares of 1 or more end at the last point.
    if (left < span) return glm::mix(path[i - 1], path[i], left / span);
    left -= span;
  }
  return path.back();
}

Path Resample(const Path& path, int steps) {
  return Trace(steps, [&](float share) { return PointAlong(path, share); });
}

Path ToPath(const Outline& outline, float z) {
  Path path;
  for (Vec2 point : outline) path.emplace_back(point, z);
  return path;
}

Outline Arc(Vec2 center, float radius, float from_degrees, float to_degrees, int steps) {
  Outline arc;
  for (int step = 0; step <= steps; ++step) {
    const float angle = glm::radians(glm::mix(from_degrees, to_degrees, static_cast<float>(step) / steps));
    arc.push_back(center + radius * Vec2(glm::cos(angle), glm::sin(angle)));
  }
  return arc;
}

Outline EllipseOutline(Vec2 radii, int points) {
  Outline ellipse = Arc({0, 0}, 1, 0, 360, points);
  // 360 degrees repeats the point at 0, and a closed figure must not hold it twice.
  ellipse.pop_back();
  for (Vec2& point : ellipse) point *= radii;
  return ellipse;
}

Outline RectOutline(Vec2 size, float corner_radius, int corner_steps) {
  const Vec2 half = size / 2.f;
  return RoundCorners(Outline{half, {-half.x, half.y}, -half, {half.x, -half.y}}, corner_radius, corner_steps, true);
}

Outline StarOutline(int tips, float outer_radius, float inner_radius) {
  // Starts at the top and goes anticlockwise; even points are tips.
  Outline star = Arc({0, 0}, 1, 90, 450, 2 * tips);
  star.pop_back();
  for (size_t i = 0; i < star.size(); ++i) star[i] *= i % 2 == 0 ? outer_radius : inner_radius;
  return star;
}

Outline HeartOutline(float width, int points) {
  const Outline half = {{0, -0.46f}, {0.27f, -0.22f}, {0.48f, 0.07f}, {0.45f, 0.34f}, {0.2f, 0.44f}, {0, 0.26f}};
  const Path side = Resample(ToPath(Spline(half)), points / 2);
  Outline heart;
  for (Vec3 point : side) heart.push_back(Vec2(point) * width);
  // Mirrors the right side from the notch back down, without its two ends, which lie on the axis.
  // 40 points give 21 and 19; an odd number loses one. `points` must be at least 2.
  for (size_t i = side.size() - 2; i > 0; --i) heart.push_back(Vec2(-side[i].x, side[i].y) * width);
  return heart;
}

}  // namespace art
