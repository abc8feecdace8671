#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

/// A node's x-y plane in the world. Unlike the inverse of its matrix, it does not care about the scale along z.
struct WidgetPlane {
  explicit WidgetPlane(const Mat4& world = Mat4{1}) : origin{world[3]}, x{world[0]}, y{world[1]} {}

  Vec3 ToWorld(Vec2 local) const { return origin + x * local.x + y * local.y; }
  Vec3 Normal() const { return glm::cross(x, y); }
  bool HasArea() const { return glm::dot(Normal(), Normal()) > 1e-30f; }

  /// The world vector whose dot product with (point - origin) is that of `direction` with the point's local place.
  Vec3 Measure(Vec2 direction) const {
    const Vec3 normal = Normal();
    return (glm::cross(y, normal) * direction.x + glm::cross(normal, x) * direction.y) / glm::dot(normal, normal);
  }

  /// Where a ray crosses the plane, in local units.
  std::optional<Vec2> Crossing(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, Normal());
    if (!HasArea() || approach == 0) return std::nullopt;
    const float distance = glm::dot(origin - ray.origin, Normal()) / approach;
    if (distance < 0) return std::nullopt;
    const Vec3 offset = ray.At(distance) - origin;
    return Vec2{glm::dot(offset, Measure({1, 0})), glm::dot(offset, Measure({0, 1}))};
  }

  Vec3 origin;
  Vec3 x;
  Vec3 y;
};

}  // namespace engine
