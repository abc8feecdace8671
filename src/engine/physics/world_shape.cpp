/*
 * Places a collider in the world once, on construction, and then answers casts, overlaps and
 * contact queries from that snapshot. Simple colliders become a few world-space points with a
 * radius around them, while a mesh stays in its own space and has its triangles transformed as
 * they are needed. Mesh queries therefore run in two steps: the other shape or the ray is carried
 * into mesh space to pick candidate triangles, and these are then tested in world space. Empty
 * bounds mark a shape that nothing can hit.
 */
#include "engine/physics/world_shape.h"

#include "engine/physics/mesh_shape.h"

namespace engine {

using internal::Convex;
using internal::Gap;

namespace {

Vec3 Transformed(const Mat4& matrix, Vec3 point) { return Vec3{matrix * Vec4{point, 1}}; }

/// The weights of a triangle's corners at a point of its plane.
Vec3 CornerWeights(const Convex& triangle, Vec3 point) {
  // Each weight is the signed area of the triangle between the point and the other two corners, as
  // a share of the whole. At corner 0, `a` is zero and the weights are 1, 0, 0; outside the
  // triangle at least one is negative. A triangle without area yields -1 for all three, which
  // Pierce rejects.
  const Vec3 a = triangle.points[0] - point, b = triangle.points[1] - point, c = triangle.points[2] - point;
  const Vec3 normal = glm::cross(b - a, c - a);
  const Vec3 areas{glm::dot(glm::cross(b, c), normal), glm::dot(glm::cross(c, a), normal),
                   glm::dot(glm::cross(a, b), normal)};
  const float whole = areas.x + areas.y + areas.z;
  return whole > 0 ? areas / whole : Vec3{-1};
}

// The direction must not run parallel to the plane, or the division fails; CastAtMesh drops such
// triangles first. With the plane 2 below the origin and a direction that sinks 0.5 per unit, the
// distance is -2 / -0.5 = 4.
std::optional<Gap> Pierce(const Ray& ray, const Convex& triangle, Vec3 normal, float max_distance) {
  constexpr float kSeam = -1e-3f;  // A ray along a shared edge must not slip between the two triangles.
  const float distance = glm::dot(triangle.points[0] - ray.origin, normal) / glm::dot(ray.direction, normal);
  if (distance < 0 || distance > max_distance) return std::nullopt;
  const Vec3 weights = CornerWeights(triangle, ray.At(distance));
  if (weights.x < kSeam || weights.y < kSeam || weights.z < kSeam) return std::nullopt;
  return Gap{distance, ray.At(distance), normal};
}

}  // namespace

WorldShape::WorldShape(const Collider& collider) : to_world{collider.Owner()->WorldMatrix()} {
  const Vec3 scale{glm::length(to_world[0]), glm::length(to_world[1]), glm::length(to_world[2])};
  // Returning here leaves the bounds as they were initialised, so Cast finds nothing.
  if (scale == Vec3{0}) return;
  const auto add = [&](Vec3 offset) {
    convex.points[convex.count++] = Transformed(to_world, collider.center + offset);
  };
  switch (collider.kind_) {
    case Collider::Kind::Box: {
      const Vec3 size = static_cast<const BoxCollider&>(collider).size;
      // The three bits of `i` pick the side on x, y and z: 5 is 101 in binary and gives the corner
      // (0.5, -0.5, 0.5) * size.
      for (int i = 0; i < 8; ++i) add((Vec3(i & 1, (i >> 1) & 1, i >> 2) - 0.5f) * size);
      convex.box = true;
      break;
    }
    case Collider::Kind::Sphere:
      // A sphere stays round under uneven scale by taking the largest: radius 0.5 at scale (2, 1,
      // 1) becomes 1.
      convex.radius = static_cast<const SphereCollider&>(collider).radius * std::max({scale.x, scale.y, scale.z});
      add(Vec3{0});
      break;
    case Collider::Kind::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(collider);
      const int axis = Wrap(capsule.axis, 3);
      convex.radius = capsule.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      Vec3 reach{0};
      // The end points are still in local units here, so the world radius is divided by the scale
      // along the axis. Height 2 and radius 0.5, scaled by 2 along the axis and 1 across, reach 1
      // - 0.5 / 2 = 0.75, or 1.5 in the world, and the cap ends at 2. A capsule shorter than its
      // caps shrinks to a sphere.
      if (scale[axis] > 0) reach[axis] = std::max(0.0f, capsule.height / 2 - convex.radius / scale[axis]);
      add(reach);
      add(-reach);
      break;
    }
    case Collider::Kind::Mesh:
      // A mesh flattened on some axis is left out, because its matrix has no inverse and the mesh
      // queries need one.
      if (scale.x * scale.y * scale.z > 0) mesh = static_cast<const MeshCollider&>(collider).shape_.get();
      break;
  }
  bounds = mesh ? mesh->bounds.Transformed(to_world) : convex.Box();
}

Convex WorldShape::Triangle(int index) const {
  Convex triangle{.count = 3};
  for (int i = 0; i < 3; ++i) triangle.points[i] = Transformed(to_world, mesh->positions[mesh->indexes[3 * index + i]]);
  return triangle;
}

std::optional<RayHit> WorldShape::Cast(const Ray& ray, float radius, float max_distance) const {
  if (bounds.Empty()) return std::nullopt;
  if (mesh) return CastAtMesh(ray, radius, max_distance);
  const std::optional<Gap> touch = internal::Sweep(ray, radius, max_distance, convex);
  if (!touch) return std::nullopt;
  return RayHit{.point = touch->point, .normal = touch->normal, .distance = touch->distance};
}

std::optional<RayHit> WorldShape::CastAtMesh(const Ray& ray, float radius, float max_distance) const {
  // The extra ten-thousandth of the diagonal gives a flat mesh's box some thickness for the ray to
  // enter.
  const float padding = radius + glm::length(bounds.Size()) * 1e-4f;
  const Bounds reach{bounds.min - padding, bounds.max + padding};
  const std::optional<float> entry = internal::Entry(ray, reach, max_distance);
  if (!entry) return std::nullopt;

  const Mat4 to_local = glm::inverse(to_world);
  // A mirroring matrix reverses the winding of the triangles, so their normals are turned back
  // outward.
  const float outward = glm::determinant(to_world) < 0 ? -1 : 1;
  const Vec3 from = Transformed(to_local, ray.At(*entry));
  // With a unit direction, no path through the box is longer than its diagonal, so the segment
  // from the entry point covers all that the ray can meet there.
  const Vec3 to = Transformed(to_local, ray.At(*entry + glm::length(reach.Size())));
  const Vec3 half_size = Bounds{Vec3{-padding}, Vec3{padding}}.Transformed(to_local).Size() * 0.5f;
  std::optional<RayHit> hit;
  mesh->Along(from, to, half_size, [&](int index) {
    const Convex triangle = Triangle(index);
    const auto& p = triangle.points;
    const Vec3 face = glm::cross(p[1] - p[0], p[2] - p[0]) * outward;
    // Faces seen from behind or edge-on are skipped. This also drops triangles without area, whose
    // normal could not be normalised, and keeps the divisor in Pierce from being zero.
    if (glm::dot(face, ray.direction) >= 0) return;
    // The nearest hit so far caps the search, so the result doesn't depend on the order in which
    // triangles are visited.
    const float limit = hit ? hit->distance : max_distance;
    const auto touch =
        radius > 0 ? internal::Sweep(ray, radius, limit, triangle) : Pierce(ray, triangle, glm::normalize(face), limit);
    if (touch) hit = {.point = touch->point, .normal = touch->normal, .distance = touch->distance, .triangle = index};
  });

  if (hit && !mesh->uvs.empty()) {
    const Vec3 weights = CornerWeights(Triangle(hit->triangle), hit->point);
    for (int i = 0; i < 3; ++i) hit->uv += mesh->uvs.at(mesh->indexes[3 * hit->triangle + i]) * weights[i];
  }
  return hit;
}

void WorldShape::NearTriangles(const WorldShape& other, const std::function<bool(int, const Convex&)>& visit) const {
  const Mat4 to_local = glm::inverse(to_world);
  // The other shape's radius becomes a box in mesh space: radius 1 around a mesh scaled by 2 pads
  // by 0.5. This needs a mesh here and a convex in `other`.
  Bounds near = Bounds{Vec3{-other.convex.radius}, Vec3{other.convex.radius}}.Transformed(to_local);
  const Vec3 padding = near.Size() * 0.5f;
  near = {};
  for (int i = 0; i < other.convex.count; ++i) {
    const Vec3 point = Transformed(to_local, other.convex.points[i]);
    near.Add(Bounds{point - padding, point + padding});
  }
  // The callback can't end the walk, so once `visit` has had enough, the remaining triangles are
  // passed over without being transformed.
  bool wanted = true;
  mesh->Near(near, [&](int index) {
    if (wanted) wanted = visit(index, Triangle(index));
  });
}

bool WorldShape::Touches(const WorldShape& other) const {
  // Two meshes count as not touching. Past this line at most one side is a mesh, so the swapped
  // call below can't swap again.
  if (!bounds.Overlaps(other.bounds) || (mesh && other.mesh)) return false;
  if (other.mesh) return other.Touches(*this);
  if (!mesh) return internal::Meet(convex, other.convex);
  bool touches = false;
  // The lambda stores the result and returns its opposite, which stops the visits at the first
  // triangle that meets the convex.
  NearTriangles(other,
                [&](int, const Convex& triangle) { return !(touches = internal::Meet(other.convex, triangle)); });
  return touches;
}

std::vector<Vec3> WorldShape::ContactPoints(const WorldShape& other) const {
  if (other.mesh) return mesh ? std::vector<Vec3>{} : other.ContactPoints(*this);
  if (!mesh) return {internal::GapBetween(convex, other.convex).point};

  std::vector<int> vertices;
  std::optional<Convex> last_met;
  NearTriangles(other, [&](int triangle, const Convex& corners) {
    if (!internal::Meet(other.convex, corners)) return true;
    last_met = corners;
    vertices.insert(vertices.end(), &mesh->indexes[3 * triangle], &mesh->indexes[3 * triangle] + 3);
    return true;
  });
  // Neighbouring triangles share corners, so 0, 1, 2, 2, 1, 3 is reduced to 0, 1, 2, 3 before the
  // corners are tested.
  std::sort(vertices.begin(), vertices.end());
  vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());

  std::vector<Vec3> points;
  for (const int vertex : vertices) {
    const Vec3 point = Transformed(to_world, mesh->positions[vertex]);
    if (internal::Meet({.points = {point}, .count = 1}, other.convex)) points.push_back(point);
  }
  // Where the last triangle that it meets comes nearest, when none of the corners lies inside.
  if (points.empty()) {
    // If no triangle meets the convex at all, the centre of the mesh's bounds stands in, so a mesh
    // against a convex yields at least one point.
    points.push_back(last_met ? internal::GapBetween(other.convex, *last_met).point : bounds.Center());
  }
  return points;
}

}  // namespace engine
