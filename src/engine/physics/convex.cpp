#include "engine/physics/convex.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet.h"

namespace engine::internal {
namespace {

/// A hull as the solver sees it. The solver's tolerances suit shapes about one unit across, while ours range from a
/// hair to a room, so both shapes are moved and scaled to fit.
struct Fitted {
  Fitted(const Convex& convex, Vec3 origin, float scale) {
    for (int i = 0; i < convex.count; ++i) points[i] = ToBullet((convex.points[i] - origin) * scale);
    shape.setMargin(0);
    shape.setPoints(points.data(), convex.count, false);
  }

  std::array<btVector3, 8> points;
  btConvexPointCloudShape shape;
};

/// The directions of the edges of a point, a box or a triangle and of its faces' normals, some of which may be zero.
struct Sides {
  std::array<Vec3, 3> edges;
  std::array<Vec3, 3> faces;
  int face_count = 0;
};

std::optional<Sides> SidesOf(const Convex& convex) {
  if (convex.radius != 0) return std::nullopt;
  const auto& p = convex.points;
  Sides sides;
  if (convex.count == 1) {
    sides.edges = {Vec3{0}, Vec3{0}, Vec3{0}};
  } else if (convex.box) {
    sides.edges = {p[1] - p[0], p[2] - p[0], p[4] - p[0]};
    sides.face_count = 3;
  } else if (convex.count == 3) {
    sides.edges = {p[1] - p[0], p[2] - p[1], p[0] - p[2]};
    sides.face_count = 1;
  } else {
    return std::nullopt;
  }
  for (int i = 0; i < sides.face_count; ++i) {
    sides.faces.at(i) = glm::cross(sides.edges.at(i), sides.edges.at((i + 1) % 3));
  }
  return sides;
}

std::pair<float, float> Span(const Convex& convex, Vec3 axis) {
  float low = glm::dot(convex.points[0], axis);
  float high = low;
  for (int i = 1; i < convex.count; ++i) {
    const float along = glm::dot(convex.points.at(i), axis);
    low = std::min(low, along);
    high = std::max(high, along);
  }
  return {low, high};
}

bool Parted(const Convex& first, const Convex& second, Vec3 axis) {
  const auto [first_low, first_high] = Span(first, axis);
  const auto [second_low, second_high] = Span(second, axis);
  return first_high < second_low || second_high < first_low;
}

}  // namespace

Bounds Convex::Box() const {
  Bounds box;
  for (int i = 0; i < count; ++i) box.Add(Bounds{points[i] - radius, points[i] + radius});
  return box;
}

Gap GapBetween(const Convex& first, const Convex& second) {
  const Bounds second_box = second.Box();
  const Vec3 origin = second_box.Center();
  const float scale = 1 / std::max({glm::length(first.Box().Size()), glm::length(second_box.Size()), 1e-6f});
  const Fitted a{first, origin, scale};
  const Fitted b{second, origin, scale};
  btGjkEpaSolver2::sResults result;
  const btTransform& unmoved = btTransform::getIdentity();
  if (!btGjkEpaSolver2::Distance(&a.shape, unmoved, &b.shape, unmoved, a.points[0] - b.points[0], result)) {
    return {.point = glm::clamp(first.Box().Center(), second_box.min, second_box.max)};
  }
  const Vec3 normal = Normalized(FromBullet(result.witnesses[0] - result.witnesses[1]));
  return {.distance = result.distance / scale - first.radius - second.radius,
          .point = origin + FromBullet(result.witnesses[1]) / scale + normal * second.radius,
          .normal = normal};
}

// Two flat-sided hulls that do not meet are parted along the normal of a face of either, or across an edge of each.
bool Meet(const Convex& first, const Convex& second) {
  const std::optional<Sides> a = SidesOf(first);
  const std::optional<Sides> b = SidesOf(second);
  // A point has no sides: the faces of a box part it from one, but those of a triangle not always.
  const bool points_and_boxes = (first.count > 1 || second.box) && (second.count > 1 || first.box);
  if (!a || !b || !points_and_boxes) return GapBetween(first, second).distance <= 0;
  for (int i = 0; i < a->face_count; ++i) {
    if (Parted(first, second, a->faces.at(i))) return false;
  }
  for (int i = 0; i < b->face_count; ++i) {
    if (Parted(first, second, b->faces.at(i))) return false;
  }
  // Parallel edges give no direction of their own, and the faces have covered them.
  constexpr float kParallel = 1e-10f;
  for (const Vec3& edge : a->edges) {
    for (const Vec3& other : b->edges) {
      const Vec3 axis = glm::cross(edge, other);
      if (glm::dot(axis, axis) <= kParallel * glm::dot(edge, edge) * glm::dot(other, other)) continue;
      if (Parted(first, second, axis)) return false;
    }
  }
  return true;
}

// Advances to the plane that separates the two, again and again; for flat faces that takes a step or two.
std::optional<Gap> Sweep(const Ray& ray, float radius, float max_distance, const Convex& shape) {
  constexpr int kMostSteps = 24;
  Bounds reach = shape.Box();
  const float size = glm::length(reach.Size()) + radius;
  const float touching = size * 1e-4f + 2e-5f;
  reach = {reach.min - radius - size * 0.05f, reach.max + radius + size * 0.05f};
  std::optional<float> travelled = Entry(ray, reach, max_distance);
  if (!travelled) return std::nullopt;

  Vec3 normal = -ray.direction;
  for (int step = 0; step < kMostSteps && *travelled <= max_distance; ++step) {
    const Vec3 center = ray.At(*travelled);
    const Gap gap = GapBetween({.points = {center}, .count = 1, .radius = radius}, shape);
    if (gap.distance <= touching) {
      if (*travelled == 0) return std::nullopt;
      if (radius + shape.radius > 0 && gap.normal != Vec3{0}) normal = gap.normal;
      return Gap{.distance = *travelled, .point = center - normal * radius, .normal = normal};
    }
    normal = gap.normal;
    const float closing = -glm::dot(ray.direction, normal);
    if (closing <= 1e-6f) return std::nullopt;
    *travelled += gap.distance / closing;
  }
  return std::nullopt;
}

std::optional<float> Entry(const Ray& ray, const Bounds& box, float max_distance) {
  if (box.Empty()) return std::nullopt;
  float enter = 0;
  float leave = max_distance;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(ray.direction[axis]) < 1e-12f) {
      if (ray.origin[axis] < box.min[axis] || ray.origin[axis] > box.max[axis]) return std::nullopt;
      continue;
    }
    const float a = (box.min[axis] - ray.origin[axis]) / ray.direction[axis];
    const float b = (box.max[axis] - ray.origin[axis]) / ray.direction[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter <= leave ? std::optional{enter} : std::nullopt;
}

}  // namespace engine::internal
