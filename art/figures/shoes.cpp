/*
 * Makes shoes by cutting an upper out of a slightly inflated foot shape and adding a flat sole and
 * trimmings. The work happens in the space of one right foot. Shoes then places the result on the
 * figure, mirrors it and binds the pair.
 */
#include "figures/shoes.h"

#include "figures/tailor.h"
#include "kit/solids.h"
#include "kit/trim.h"
#include "kit/uv.h"
#include "leg/leg_shape.h"

namespace art {
namespace {

constexpr float kCell = 0.003f;
constexpr char kMaterial[] = "Shoes";

Mesh Sole(const Shape& last, float top_y) {
  const auto field = [=](Vec3 point) {
    // The outline is one slice of the last at y = 0.012, widened by 0.002 and carried straight
    // down, so the sole doesn't curve in under the foot.
    return sdf::Intersect(last({point.x, 0.012f, point.z}) - 0.002f,
                          glm::max(point.y - top_y, -kSoleThickness - point.y), 0.005f);
  };
  Mesh sole = Shape(field, {{-0.06f, -0.012f, -0.065f}, {0.068f, 0.025f, 0.178f}}).ToMesh(380, kCell);
  return Dye(sole, kMaterial, kAccentSwatch);
}

Mesh Upper(const Shape& last, const Field& pattern, float hem_radius) {
  Mesh upper = last.ToMesh(0, kCell);
  // Trim keeps what is negative in the pattern. The hems are taken from the fresh cut, before
  // simplifying can shift its border.
  Mesh hems = Hems(Borders(Trim(upper, pattern)), hem_radius, 0.012f);
  MapUvs(Simplify(upper, 480), [](Vec3 point) { return Vec2(0.3f + point.z * 4, 0.15f + point.y * 4); });
  return upper.Material(kMaterial).Add(Dye(hems, kMaterial, kHemSwatch));
}

/// Open above `height` at the heel, and as far forward as `throat_z`.
Field Opening(float height, float throat_z) {
  return [=](Vec3 point) {
    // The rim dips towards the front: a trainer's 0.062 at the heel falls to 0.048 by z = 0.03.
    // The final -1 turns the hole into the part to keep.
    const float rim = height - 0.014f * Smooth(-0.04f, 0.03f, point.z);
    return sdf::Intersect(rim - point.y, point.z - throat_z, 0.02f) * -1;
  };
}

/// A band over the top of the foot.
Path Across(const Shape& last, float z, float half_width) {
  return Trace(5, [&](float t) { return last.Hit({0.001f + glm::mix(-half_width, half_width, t), 0.2f, z}, -kUp); });
}

Mesh Trainer(const Shape& last) {
  Mesh laces;
  for (float z : {0.052f, 0.066f, 0.08f, 0.094f})
    laces.Add(Sweep(Across(last, z, 0.015f), {.radius = 0.0024f, .sides = 4}));
  return Upper(last, Opening(0.062f, 0.032f), 0.004f).Add(Sole(last, 0.013f)).Add(Dye(laces, kMaterial, kAccentSwatch));
}

Mesh Slipper(const Shape& last, float throat_z) {
  const Vec3 throat = last.Hit({0, 0.2f, throat_z + 0.012f}, -kUp);
  Mesh buckle = Torus(0.008f, 0.0022f, 10, 4)
                    .Scale({1.5f, 1, 0.9f})
                    .Rotate(LookRotation(last.NormalAt(throat)) * Euler(90, 0, 0));
  return Upper(last, Opening(0.046f, throat_z), 0.0022f)
      .Add(Sole(last, 0.003f))
      .Add(buckle.Move(throat).Material("Gold"));
}

Mesh Sandal(const Shape& last) {
  // The straps hug the foot itself rather than the roomier last. Each is a band round a slanted
  // plane, so the one over the toes is 0.018 wide in z.
  const Shape foot = Foot(NailFold::Without).Inflate(0.0025f);
  const auto straps = [](Vec3 point) {
    const float over_toes = glm::abs(point.z + 0.25f * point.x - 0.086f) - 0.009f;
    const float over_instep = glm::abs(point.z - 0.55f * point.y - 0.012f) - 0.007f;
    return glm::max(glm::min(over_toes, over_instep), 0.001f - point.y);
  };
  return Upper(foot, straps, 0.0016f).Add(Sole(last, 0.002f));
}

}  // namespace

Mesh Shoes(ShoeStyle style, Sex sex) {
  const Shape last = FootLast().Inflate(0.0042f);
  Mesh shoe = style == ShoeStyle::Trainers  ? Trainer(last)
              : style == ShoeStyle::Sandals ? Sandal(last)
                                            : Slipper(last, style == ShoeStyle::Flats ? 0.092f : 0.05f);
  // Mirroring comes before binding because the pulls pick left or right bones by the sign of x.
  return BindToSkeleton(shoe.Transform(FootPlacement(sex)).AddMirrored());
}

}  // namespace art
