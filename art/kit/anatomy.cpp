/*
 * Builds solid forms from stacked ovals and meshes shapes with finer detail in chosen places. Loft
 * tabulates ovals interpolated between the slices and returns a field that reads the table.
 * MeshWithCloseUps works in a space where the close-ups are swollen, then carries the vertices
 * back to real space. ShadeClefts probes a shape's field above its surface to darken hollows.
 */
#include "kit/anatomy.h"

#include <algorithm>

namespace art {
namespace {

constexpr int kLoftSteps = 512;

/// Half-width, half-depth, and the centre's x and z.
Vec4 OvalOf(const Slice& slice) {
  return {slice.half_width, (slice.front - slice.back) / 2, slice.x, (slice.front + slice.back) / 2};
}

// Cubic interpolation between the two slices around `y`. A slice's slope is taken across its
// neighbours, or on one side at the ends: heights 0, 1 and 3 give the middle one (oval at 3 - oval
// at 0) / 3. Needs at least two slices at distinct, rising heights.
Vec4 OvalAt(const std::vector<Slice>& slices, float y) {
  const auto slope = [&](size_t index) {
    const Slice& below = slices[index > 0 ? index - 1 : 0];
    const Slice& above = slices[std::min(index + 1, slices.size() - 1)];
    return (OvalOf(above) - OvalOf(below)) / (above.y - below.y);
  };
  size_t index = 0;
  while (index + 2 < slices.size() && slices[index + 1].y < y) ++index;
  const float span = slices[index + 1].y - slices[index].y;
  const float t = (y - slices[index].y) / span;
  return glm::mix(OvalOf(slices[index]), OvalOf(slices[index + 1]), Smooth(0, 1, t)) +
         span * t * (1 - t) * ((1 - t) * slope(index) - t * slope(index + 1));
}

/// A space in which the close-ups are blown up.
class Lens {
 public:
  explicit Lens(const std::vector<CloseUp>& close_ups) {
    for (CloseUp close_up : close_ups) {
      close_up.center = Enlarge(close_up.center);
      // Each centre is stored where the earlier spots have moved it, so Shrink must undo the
      // newest spot first.
      spots_.insert(spots_.begin(), close_up);
    }
  }

  /// Never stretches, so that distances measured in real space are safe to use in the enlarged one.
  Vec3 Shrink(Vec3 point) const {
    for (const auto& [center, radius, zoom] : spots_) {
      const Vec3 offset = point - center;
      const float reach = glm::dot(offset, offset) / (radius * zoom * radius * zoom);
      // At the centre this divides the offset by `zoom`; far away the pull levels off at radius *
      // (zoom - 1). With radius 1 and zoom 4, a point 4 away ends about 1.48 away, and distant
      // points move by 3.
      point -= offset * (1 - 1 / zoom) / glm::sqrt(glm::sqrt(1 + reach * reach));
    }
    return point;
  }

  Vec3 Enlarge(Vec3 real) const {
    Vec3 point = real;
    // Inverts Shrink by repeated correction: close to a lone spot, each round leaves 1 - 1 / zoom
    // of the error.
    for (int round = 0; round < 80; ++round) point += real - Shrink(point);
    return point;
  }

 private:
  std::vector<CloseUp> spots_;
};

}  // namespace

Shape Loft(const std::vector<Slice>& slices, float rounding) {
  const float bottom = slices.front().y;
  const float top = slices.back().y;
  std::vector<Vec4> ovals;
  Bounds bounds;
  for (int step = 0; step <= kLoftSteps; ++step) {
    const float y = glm::mix(bottom, top, static_cast<float>(step) / kLoftSteps);
    const Vec4 oval = ovals.emplace_back(OvalAt(slices, y));
    bounds.Include({oval.z - oval.x, y, oval.w - oval.y});
    bounds.Include({oval.z + oval.x, y, oval.w + oval.y});
  }
  const auto field = [=](Vec3 point) {
    // Stops just short of the last entry so that the index plus one stays inside the table.
    const float step = glm::clamp((point.y - bottom) / (top - bottom) * kLoftSteps, 0.f, kLoftSteps - 0.001f);
    const Vec4 oval = glm::mix(ovals[static_cast<int>(step)], ovals[static_cast<int>(step) + 1], glm::fract(step));
    const float side = sdf::Egg({point.x, 0, point.z}, {oval.z, 0, oval.w}, {oval.x, 1, oval.y});
    return sdf::Intersect(side, std::max(bottom - point.y, point.y - top), rounding);
  };
  return {field, bounds};
}

Mesh MeshWithCloseUps(const Shape& shape, int triangles, float cell, const std::vector<CloseUp>& close_ups) {
  const Lens lens(close_ups);
  const Mesh sketch = shape.ToMesh(0, glm::length(shape.GetBounds().Size()) / 80);
  Bounds enlarged;
  for (Vec3 position : sketch.positions) enlarged.Include(lens.Enlarge(position));
  const float margin = glm::length(enlarged.Size()) / 25;

  const auto field = [&](Vec3 point) { return shape(lens.Shrink(point)); };
  Mesh mesh = Shape(field, enlarged.Grown(margin)).ToMesh(triangles, cell);
  for (size_t i = 0; i < mesh.VertexCount(); ++i) {
    // Projecting removes the error of the enlarged cells; the normal must be taken after it, at
    // the final position.
    mesh.positions[i] = shape.Project(lens.Shrink(mesh.positions[i]));
    mesh.normals[i] = shape.NormalAt(mesh.positions[i]);
  }
  return mesh;
}

Mesh& ShadeClefts(Mesh& mesh, const Shape& shape, float reach, float strength) {
  constexpr int kProbes = 4;
  // Fields fall somewhat short even in the open.
  constexpr float kOpenShare = 0.8f;
  return mesh.Tint([&](Vec3 point) {
    const Vec3 normal = shape.NormalAt(point);
    float shut_in = 0;
    for (int probe = 1; probe <= kProbes; ++probe) {
      const float height = reach * probe / kProbes;
      // In the open the field grows about as fast as the height. A value of 0.005 at height 0.02
      // is a share of 0.25, halfway from 0.8 to -0.3, so that probe adds half of its quarter.
      shut_in += Smooth(kOpenShare, -0.3f, shape(point + normal * height) / height) / kProbes;
    }
    return Color(Vec3(1 - strength * shut_in), 1);
  });
}

}  // namespace art
