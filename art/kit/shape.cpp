/*
 * Builds solids as functions that return a signed distance, paired with a box around the solid.
 * The makers capture their arguments in a closure, and the verbs wrap the current field in a new
 * one, so calls take effect in the order written and a long chain costs more per sample. Field and
 * box have to change together, because Add and Cut use the box of the other shape to skip work,
 * and NormalAt and Hit take their step sizes from it.
 */
#include "kit/shape.h"

#include <algorithm>
#include <stdexcept>

namespace art {
namespace {

Bounds Around(Vec3 center, Vec3 half_size) { return {center - half_size, center + half_size}; }

// Gives 0 inside the box, where clamping leaves the point as it is.
float DistanceTo(const Bounds& bounds, Vec3 point) {
  return glm::distance(point, glm::clamp(point, bounds.min, bounds.max));
}

// Boxes the eight moved corners, which is enough for maps that keep lines straight, such as those
// of Rotate and Scale. Corner 5 is binary 101: max x, min y, max z.
Bounds Moved(const Bounds& bounds, const Deformation& move) {
  Bounds moved;
  for (int corner = 0; corner < 8; ++corner) {
    moved.Include(move(glm::mix(bounds.min, bounds.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2))));
  }
  return moved;
}

/// Joins the distances to a figure's side and to its ends, with a round edge between them.
float RoundEdge(float to_side, float to_end, float radius) {
  // Shrinks the section by `radius`, measures to that, and takes the radius off again, so the edge
  // is rounded inwards. With radius 0.1, a point on the sharp corner (0, 0) gives 0.141 - 0.1 =
  // 0.041, just outside.
  const Vec2 beyond = Vec2(to_side, to_end) + radius;
  return glm::length(glm::max(beyond, 0.f)) + glm::min(glm::max(beyond.x, beyond.y), 0.f) - radius;
}

}  // namespace

float sdf::Figure(Vec2 point, const Outline& outline) {
  float nearest = 1e30f;
  bool inside = false;
  // Starting at the last point includes the closing edge. The outline must not be empty.
  Vec2 from = outline.back();
  for (Vec2 to : outline) {
    nearest = glm::min(nearest, Limb({point, 0}, {from, 0}, {to, 0}, 0, 0));
    // Counts the edges crossed to the right of the point; an odd number means inside. A corner
    // level with the point counts for one of two rising edges, not both, and level edges are
    // skipped, so the division is never by 0.
    if ((from.y > point.y) != (to.y > point.y) &&
        point.x < glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y))) {
      inside = !inside;
    }
    from = to;
  }
  return inside ? -nearest : nearest;
}

Shape Shape::Ball(Vec3 center, float radius) {
  return {[=](Vec3 point) { return sdf::Ball(point, center, radius); }, Around(center, Vec3(radius))};
}

Shape Shape::Egg(Vec3 center, Vec3 radii) {
  return {[=](Vec3 point) { return sdf::Egg(point, center, radii); }, Around(center, radii)};
}

Shape Shape::Limb(Vec3 from, Vec3 to, float from_radius, float to_radius) {
  return {[=](Vec3 point) { return sdf::Limb(point, from, to, from_radius, to_radius); },
          {glm::min(from - from_radius, to - to_radius), glm::max(from + from_radius, to + to_radius)}};
}

Shape Shape::Rope(const Path& path, const Ramp& radius) {
  std::vector<float> radii;
  Bounds bounds;
  for (size_t i = 0; i < path.size(); ++i) {
    // The share goes by index, not length: five points get 0, 0.25, 0.5, 0.75 and 1 however they
    // are spaced. A path needs two points or more, as one would give 0 / 0.
    radii.push_back(radius(static_cast<float>(i) / (path.size() - 1)));
    bounds.Include(path[i] - radii[i]);
    bounds.Include(path[i] + radii[i]);
  }
  return {[=](Vec3 point) {
            float nearest = 1e30f;
            for (size_t i = 1; i < path.size(); ++i) {
              nearest = glm::min(nearest, sdf::Limb(point, path[i - 1], path[i], radii[i - 1], radii[i]));
            }
            return nearest;
          },
          bounds};
}

Shape Shape::Box(Vec3 center, Vec3 size, float corner_radius) {
  return {[=](Vec3 point) { return sdf::Box(point, center, size, corner_radius); }, Around(center, size / 2.f)};
}

Shape Shape::Cylinder(Vec3 center, float radius, float height, float corner_radius) {
  return {[=](Vec3 point) {
            const Vec3 local = point - center;
            return RoundEdge(glm::length(Vec2(local.x, local.z)) - radius, glm::abs(local.y) - height / 2,
                             corner_radius);
          },
          Around(center, {radius, height / 2, radius})};
}

Shape Shape::Ring(Vec3 center, float radius, float thickness_radius) {
  return {[=](Vec3 point) {
            const Vec3 local = point - center;
            // Measures in the plane through the axis and the point. With radius 1 and
            // thickness_radius 0.1, the point (1.3, 0, 0) gives 0.3 - 0.1 = 0.2.
            return glm::length(Vec2(glm::length(Vec2(local.x, local.z)) - radius, local.y)) - thickness_radius;
          },
          Around(center, Vec3(radius, 0, radius) + thickness_radius)};
}

Shape Shape::Slab(const Outline& outline, float depth, float corner_radius) {
  Bounds bounds;
  for (Vec2 point : outline) bounds.Include({point, depth / 2});
  // The loop included the +z face alone; this adds the other.
  bounds.min.z = -depth / 2;
  return {[=](Vec3 point) {
            return RoundEdge(sdf::Figure(Vec2(point), outline), glm::abs(point.z) - depth / 2, corner_radius);
          },
          bounds};
}

Shape& Shape::Add(const Shape& other, float blend) {
  field_ = [own = std::move(field_), other, blend](Vec3 point) {
    const float distance = own(point);
    // Most parts are far from most points, and need not be asked. The slack allows for fields that fall short.
    const bool is_far = DistanceTo(other.bounds_, point) * 0.6f > glm::max(distance + blend, 0.f);
    return is_far ? distance : sdf::Union(distance, other(point), blend);
  };
  // Union lowers the distance by at most blend / 4, where both distances are equal, so the fillet
  // reaches no farther out than that.
  const Bounds filleted = other.bounds_.Grown(blend / 4);
  bounds_.Include(filleted.min);
  bounds_.Include(filleted.max);
  return *this;
}

Shape& Shape::Cut(const Shape& cutter, float blend) {
  field_ = [own = std::move(field_), cutter, blend](Vec3 point) {
    const float distance = own(point);
    // Subtract compares the cutter with `-distance`, hence the flipped sign. The bounds stay as
    // they are, since a cut only takes away.
    const bool is_far = DistanceTo(cutter.bounds_, point) * 0.6f > glm::max(blend - distance, 0.f);
    return is_far ? distance : sdf::Subtract(distance, cutter(point), blend);
  };
  return *this;
}

Shape& Shape::Intersect(const Shape& other, float blend) {
  field_ = [own = std::move(field_), other, blend](Vec3 point) {
    return sdf::Intersect(own(point), other(point), blend);
  };
  bounds_ = {glm::max(bounds_.min, other.bounds_.min), glm::min(bounds_.max, other.bounds_.max)};
  return *this;
}

Shape& Shape::CutPlane(Vec3 point, Vec3 normal, float blend) {
  normal = glm::normalize(normal);
  // The plane borrows this shape's own box, so that Intersect leaves the bounds unchanged.
  return Intersect({[=](Vec3 sample) { return glm::dot(sample - point, normal); }, bounds_}, blend);
}

Shape& Shape::Move(Vec3 offset) {
  field_ = [own = std::move(field_), offset](Vec3 point) { return own(point - offset); };
  bounds_ = {bounds_.min + offset, bounds_.max + offset};
  return *this;
}

Shape& Shape::Rotate(Quat rotation, Vec3 pivot) {
  const glm::mat3 back = glm::mat3_cast(glm::inverse(rotation));
  field_ = [own = std::move(field_), back, pivot](Vec3 point) { return own(pivot + back * (point - pivot)); };
  // The new box surrounds the turned old box, not the shape, so repeated turns loosen it: a cube
  // of half size 1 turned twice by 45 degrees about y ends with 2 in x and z.
  bounds_ = Moved(bounds_, [&](Vec3 point) { return pivot + rotation * (point - pivot); });
  return *this;
}

Shape& Shape::Scale(Vec3 factors) {
  const float least = std::min({glm::abs(factors.x), glm::abs(factors.y), glm::abs(factors.z)});
  // The smallest factor keeps the distance from reading too large. A unit ball scaled by (2, 1, 1)
  // gives 1 at (4, 0, 0), where 2 is true; doubling instead would overstate it along y. No factor
  // may be 0.
  field_ = [own = std::move(field_), factors, least](Vec3 point) { return own(point / factors) * least; };
  bounds_ = Moved(bounds_, [&](Vec3 point) { return point * factors; });
  return *this;
}

Shape& Shape::Symmetric() {
  field_ = [own = std::move(field_)](Vec3 point) { return own({glm::abs(point.x), point.y, point.z}); };
  bounds_.min.x = -bounds_.max.x;
  return *this;
}

Shape& Shape::Inflate(float distance) {
  return Displace([distance](Vec3) { return distance; }, distance);
}

Shape& Shape::Hollow(float thickness) {
  // Both faces lie half the thickness from the old surface, one inside and one outside.
  field_ = [own = std::move(field_), thickness](Vec3 point) { return glm::abs(own(point)) - thickness / 2; };
  bounds_ = bounds_.Grown(thickness / 2);
  return *this;
}

Shape& Shape::Displace(const Field& height_at, float most) {
  field_ = [own = std::move(field_), height_at](Vec3 point) { return own(point) - height_at(point); };
  // A negative `most`, as from a shrinking Inflate, leaves the box alone.
  bounds_ = bounds_.Grown(glm::max(most, 0.f));
  return *this;
}

Vec3 Shape::NormalAt(Vec3 point) const {
  const float step = glm::length(bounds_.Size()) * 5e-4f;
  Vec3 slope(0);
  // Four corners of a tetrahedron give the slope with four samples instead of six. They add up to
  // zero, so the field's value at the point itself cancels out.
  for (Vec3 corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
    slope += corner * field_(point + corner * step);
  }
  return Direction(slope);
}

Vec3 Shape::Project(Vec3 point) const {
  // The distance is signed, so points inside move outwards. There is no test for arrival: the
  // result is close, not exact.
  for (int round = 0; round < 6; ++round) point -= NormalAt(point) * field_(point);
  return point;
}

Vec3 Shape::Hit(Vec3 from, Vec3 direction) const {
  direction = glm::normalize(direction);
  const float size = glm::length(bounds_.Size());
  const float farthest = glm::distance(from, bounds_.Center()) + size;
  for (float travelled = 0; travelled < farthest;) {
    const float distance = field_(from + direction * travelled);
    // A start inside would end here at once, with a point behind the ray.
    if (distance < size * 1e-5f) return from + direction * (travelled + distance);
    // Going 0.7 of the way allows for fields that read somewhat large. Head-on to a flat face, 0.3
    // of the gap remains after each step.
    travelled += distance * 0.7f;
  }
  throw std::runtime_error("a ray missed its shape");
}

}  // namespace art
