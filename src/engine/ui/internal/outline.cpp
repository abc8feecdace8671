/*
 * Fixes the directions across one quarter arc in the constructor; `Points` then turns them through
 * the four corners for any growth. As the directions are shared, outlines of different growth
 * match vertex for vertex.
 */
#include "engine/ui/internal/outline.h"

namespace engine {
namespace {

constexpr int kMostSegments = 16;

float HalfOfShorterSide(const Rect& rect) { return std::max(0.0f, std::min(rect.Size().x, rect.Size().y) / 2); }

}  // namespace

Outline::Outline(const Rect& rect, float radius, float pixel_size)
    : rect_{rect}, radius_{std::clamp(radius, 0.0f, HalfOfShorterSide(rect))} {
  // So many segments keep every chord within a sixth of a pixel of the arc.
  const int segments = std::min(kMostSegments, static_cast<int>(std::ceil(1.4f * std::sqrt(radius_ / pixel_size))));
  // The diagonal (1, 1) is deliberately not of unit length: a grown sharp corner then moves the
  // full growth along both axes and stays sharp.
  if (segments == 0) normals_.emplace_back(1, 1);
  for (int i = 0; segments > 0 && i <= segments; ++i) {
    const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(segments);
    normals_.emplace_back(std::cos(angle), std::sin(angle));
  }
}

std::vector<Vec2> Outline::Points(float growth) const {
  growth = std::max(growth, -HalfOfShorterSide(rect_));
  const float radius = std::max(0.0f, radius_ + growth);
  // From radius 4, growth 2 gives radius 6 and leaves the arc's centre in place, while growth -6
  // gives radius 0 and corners 6 further in.
  const Vec2 arm = rect_.Size() / 2.0f + (growth - radius);

  std::vector<Vec2> points;
  points.reserve(4 * normals_.size());
  Vec2 across{1, 0};
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 along{-across.y, across.x};
    const Vec2 centre = rect_.Center() + arm * (across + along);
    for (const Vec2& normal : normals_) points.push_back(centre + radius * (across * normal.x + along * normal.y));
    across = along;
  }
  return points;
}

}  // namespace engine
