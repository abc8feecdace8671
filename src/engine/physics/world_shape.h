#pragma once

#include "engine/physics/convex.h"
#include "engine/physics/queries.h"

namespace engine {

/// A collider's shape where it is now: either a convex or a mesh.
struct WorldShape {
  explicit WorldShape(const Collider& collider);

  /// A ray, or with a radius a moving sphere. The hit's collider and node are left empty.
  std::optional<RayHit> Cast(const Ray& ray, float radius, float max_distance) const;
  bool Touches(const WorldShape& other) const;
  /// Where two shapes that touch do so.
  std::vector<Vec3> ContactPoints(const WorldShape& other) const;

  internal::Convex convex;
  internal::MeshShape* mesh = nullptr;
  Mat4 to_world;
  Bounds bounds;  ///< Empty for a shape that is nothing.

 private:
  internal::Convex Triangle(int index) const;
  std::optional<RayHit> CastAtMesh(const Ray& ray, float radius, float max_distance) const;
  /// Visits this mesh's triangles near `other`, until `visit` returns false.
  void NearTriangles(const WorldShape& other, const std::function<bool(int, const internal::Convex&)>& visit) const;
};

}  // namespace engine
