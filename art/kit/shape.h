#pragma once

#include <functional>
#include <vector>

#include "kit/curve.h"
#include "kit/mesh.h"

/// Soft things are sculpted as distance shapes that melt into one another, and then meshed:
///
///     Shape foot = Shape::Limb(heel, ball, 0.03f, 0.025f);
///     foot.Add(Shape::Ball(toe, 0.012f), 0.008f).Cut(Shape::Egg(arch, {0.02f, 0.02f, 0.05f}), 0.02f);
///     Mesh mesh = foot.ToMesh(3000);
namespace art {

/// The distance from a point to a surface, negative inside. It may be too small, but should not be much too large.
using Field = std::function<float(Vec3)>;

/// The formulas behind the shapes, for writing a field by hand.
namespace sdf {

/// Both shapes, with a fillet about `blend` wide.
inline float Union(float a, float b, float blend) {
  const float overlap = blend - glm::abs(a - b);
  return glm::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}
inline float Intersect(float a, float b, float blend) { return -Union(-a, -b, blend); }
inline float Subtract(float a, float cutter, float blend) { return Intersect(a, -cutter, blend); }

inline float Ball(Vec3 point, Vec3 center, float radius) { return glm::distance(point, center) - radius; }

inline float Egg(Vec3 point, Vec3 center, Vec3 radii) {
  const Vec3 scaled = (point - center) / radii;
  const float size = glm::length(scaled);
  return size > 1e-6f ? size * (size - 1) / glm::length(scaled / radii)
                      : -glm::min(radii.x, glm::min(radii.y, radii.z));
}

inline float Limb(Vec3 point, Vec3 from, Vec3 to, float from_radius, float to_radius) {
  const Vec3 axis = to - from;
  const float along = glm::clamp(glm::dot(point - from, axis) / glm::max(glm::dot(axis, axis), 1e-20f), 0.f, 1.f);
  return glm::distance(point, from + axis * along) - glm::mix(from_radius, to_radius, along);
}

inline float Box(Vec3 point, Vec3 center, Vec3 size, float corner_radius) {
  const Vec3 beyond = glm::abs(point - center) - size / 2.f + corner_radius;
  return glm::length(glm::max(beyond, 0.f)) + glm::min(glm::max(beyond.x, glm::max(beyond.y, beyond.z)), 0.f) -
         corner_radius;
}

/// The distance in the plane to a closed figure.
float Figure(Vec2 point, const Outline& outline);

}  // namespace sdf

/// A distance field and a box that holds it. The verbs change the shape and return it, so that they chain.
class Shape {
 public:
  Shape(Field field, Bounds bounds) : field_(std::move(field)), bounds_(bounds) {}

  static Shape Ball(Vec3 center, float radius);
  static Shape Egg(Vec3 center, Vec3 radii);
  /// A cone with round ends.
  static Shape Limb(Vec3 from, Vec3 to, float from_radius, float to_radius);
  /// Limbs along a path; the radius goes by the share of its points.
  static Shape Rope(const Path& path, const Ramp& radius);
  static Shape Box(Vec3 center, Vec3 size, float corner_radius = 0);
  /// These two have y as their axis.
  static Shape Cylinder(Vec3 center, float radius, float height, float corner_radius = 0);
  static Shape Ring(Vec3 center, float radius, float thickness_radius);
  /// A closed figure in the x-y plane, `depth` thick and centred in z.
  static Shape Slab(const Outline& outline, float depth, float corner_radius = 0);

  /// `blend` is the width of the fillet; 0 leaves a crease.
  Shape& Add(const Shape& other, float blend = 0);
  Shape& Cut(const Shape& cutter, float blend = 0);
  Shape& Intersect(const Shape& other, float blend = 0);
  /// Removes what lies beyond a plane, on the side that `normal` points to.
  Shape& CutPlane(Vec3 point, Vec3 normal, float blend = 0);

  Shape& Move(Vec3 offset);
  Shape& Rotate(Quat rotation, Vec3 pivot = {});
  Shape& Scale(Vec3 factors);
  /// Replaces the -x side with a mirror image of the +x side.
  Shape& Symmetric();
  Shape& Inflate(float distance);
  /// Keeps only a wall, centred on the surface.
  Shape& Hollow(float thickness);
  /// Pushes the surface outwards by a gentle function of position that never exceeds `most`.
  Shape& Displace(const Field& height_at, float most);

  float operator()(Vec3 point) const { return field_(point); }
  const Bounds& GetBounds() const { return bounds_; }
  Vec3 NormalAt(Vec3 point) const;
  /// The point of the surface near `point`.
  Vec3 Project(Vec3 point) const;
  /// Where a ray that starts outside first meets the surface. Throws if it misses.
  Vec3 Hit(Vec3 from, Vec3 direction) const;

  /// Samples the shape in cubes of side `cell` (0 picks one to suit the count) and simplifies the result to at most
  /// about `triangles` (0 keeps the fine, even mesh). Details need to be two cells wide. No texture coordinates.
  Mesh ToMesh(int triangles, float cell = 0) const;

 private:
  Field field_;
  Bounds bounds_;
};

/// Removes vertices until about `triangles` remain, keeping the outline, seams and borders between materials.
Mesh& Simplify(Mesh& mesh, int triangles);
/// Splits every triangle into four, without moving the surface: for bending, or for colours baked at the vertices.
Mesh& Subdivide(Mesh& mesh, int times = 1);

}  // namespace art
