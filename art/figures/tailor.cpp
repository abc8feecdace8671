/*
 * Turns a garment's form and pattern into a textured mesh bound to the skeleton, and supplies the
 * forms and patterns to do it with. Patterns are signed fields, negative where cloth stays, so the
 * greater of two keeps what both allow. Sew meshes the form, trims it, and finishes the right half
 * alone before mirroring it. Arms are told from the trunk by an ArmShare above 0.5, both when
 * cutting and when laying the fabric.
 */
#include "figures/tailor.h"

#include <algorithm>
#include <numeric>

#include "kit/anatomy.h"
#include "kit/color.h"
#include "kit/noise.h"
#include "kit/solids.h"
#include "kit/trim.h"
#include "kit/uv.h"

namespace art {
namespace {

constexpr float kCell = 0.006f;
/// The length of cloth that a fabric picture covers.
constexpr float kFabricSpan = 0.8f;
constexpr float kChestY = 1.07f;
constexpr float kShoulderTopY = 1.205f;

/// Sleeves and trouser legs carry the picture mirrored about their seams, away from any print on the chest.
Vec2 LimbUv(Vec2 outward_and_forward, float radius, float v) {
  // The angle is 0 at the inner side of the limb and pi at the outer, and its absolute value gives
  // front and back the same u. With a radius of 0.06, u runs from 0.02 to about 0.256.
  return {0.02f + glm::abs(glm::atan(outward_and_forward.y, -outward_and_forward.x)) * radius / kFabricSpan, v};
}

// Both candidates have the same slope, so a garment is shifted as a whole and never bent. One that
// starts at 0.13 would get v = -0.375 at its hem; the second term lifts that to 0.075, clear of
// the swatches. This takes over for garments that start below 0.49.
float HeightToV(float y, float lowest_y) {
  const float usual = kChestUv.y + (y - kChestY) / kFabricSpan;
  return glm::max(usual, kSwatchHeight * 1.5f + (y - lowest_y) / kFabricSpan);
}

/// Completes the right half with its mirror image, and lays the fabric on both.
Mesh Unfolded(const Mesh& half, Hang hang) {
  const Bounds bounds = half.GetBounds();
  // Only trousers pass: skirts fail by their hang, tops reach too high, and a belt does not reach
  // low enough.
  const bool has_legs = hang == Hang::Close && bounds.max.y < 1 && bounds.min.y < 0.68f;
  if (has_legs) {
    Mesh legs = half;
    const auto leg_uv = [&](Vec3 p) { return LimbUv({p.x - kLegX, p.z}, 0.06f, 0.08f + p.y * 0.9f); };
    return MapUvs(legs, leg_uv).AddMirrored();
  }

  // Squeezes tall garments into 0.9 of the picture's height. A skirt from 0.13 to 0.935 is 0.805
  // tall and is scaled by 0.72 / 0.805, or about 0.89.
  const float longest = glm::min(1.f, 0.9f * kFabricSpan / bounds.Size().y);
  const auto trunk_uv = [&](Vec3 p) {
    const float v = HeightToV(glm::mix(bounds.min.y, p.y, longest), bounds.min.y);
    // The right half runs from u = 0.5 at the front to 0.125 at the back. Without the clamp, a
    // vertex slightly past the middle of the back would flip to the other end of the picture.
    return Vec2(0.5f - glm::atan(glm::max(p.x, 0.f), p.z * 1.3f) / (2 * kPi) * 0.75f, v);
  };
  // Trim keeps what is negative, so the trunk takes this field and the sleeves its negation. A
  // skirt gets -1 throughout and has no sleeve part.
  const auto on_sleeve = [hang](Vec3 point) { return hang == Hang::Close ? ArmShare(point) - 0.5f : -1; };
  Mesh trunk = half;
  MapUvs(Trim(trunk, on_sleeve), trunk_uv);
  Mesh whole = trunk;
  // Flipping u after mirroring makes the picture run on across the chest, 0.4 becoming 0.6,
  // instead of repeating in reverse. `whole` has to be copied first, as MirrorX changes the trunk
  // itself.
  whole.Add(FitUvs(trunk.MirrorX(), {1, 0}, {0, 1}));

  Mesh sleeve = half;
  MapUvs(Trim(sleeve, [&](Vec3 point) { return -on_sleeve(point); }), [](Vec3 point) {
    const Vec3 in_arm = ToArmSpace(point);
    return LimbUv({in_arm.x, in_arm.z}, 0.036f, 0.88f + in_arm.y / kFabricSpan);
  });
  return whole.Add(sleeve.AddMirrored());
}

/// True of necklines and armholes.
bool LiesOnShoulders(const Path& border) {
  // Armholes count because the egg that TopPattern cuts out reaches in to x = 0.165 - 0.074 =
  // 0.091.
  return std::ranges::any_of(border, [](Vec3 point) { return point.y > 1.085f && glm::abs(point.x) < 0.1f; });
}

// A fan from the centre of the opening closes it like a lid. The modulo joins the last point to
// the first, and the order of corners decides which way the lid faces.
Mesh Lining(const Path& border) {
  const Path rim = Resample(border, 20);
  Mesh fan;
  fan.AddVertex(std::accumulate(rim.begin(), rim.end(), Vec3(0)) / static_cast<float>(rim.size()));
  for (Vec3 point : rim) fan.AddVertex(point);
  for (uint32_t i = 0; i < rim.size(); ++i) fan.AddTriangle(0, 1 + (i + 1) % rim.size(), 1 + i);
  return fan.SmoothNormals().Tint(Rgb(0xb8aab2));
}

/// Soft creases where cloth gathers: round the waist, and in the crooks of arms and knees.
float Creases(Vec3 point) {
  const float gathered = ArmShare(point) > 0.5f ? Bell(-ToArmSpace(point).y, kElbowDepth + 0.02f, 0.07f)
                                                : Bell(point.y, 0.9f, 0.06f) + Bell(point.y, 0.36f, 0.1f);
  // The noise changes over three times faster with height than sideways, which draws the creases
  // out into slanting, roughly level folds.
  return 0.0022f * gathered * (0.4f + Noise(Vec3(point.x * 16, (point.y + 0.35f * point.x) * 52, point.z * 16)));
}

}  // namespace

Mesh Hems(const std::vector<Path>& borders, float radius, float step) {
  Mesh hems;
  for (Path border : borders) {
    border.push_back(border.front());
    float length = 0;
    for (size_t i = 1; i < border.size(); ++i) length += glm::distance(border[i - 1], border[i]);
    // Drops tiny loops; with Sew's step of 0.019 that means those shorter than 0.076.
    if (length < 4 * step) continue;
    // The neck is seen from nearest.
    const float fineness = LiesOnShoulders(border) ? 1.6f : 1;
    Path loop = Resample(border, glm::max(16, static_cast<int>(length / step * fineness)));
    // The first point was repeated to measure and sample the full loop. Sweep closes the loop
    // itself, so the repeat has to go.
    loop.pop_back();
    hems.Add(Sweep(loop, {.radius = radius, .sides = 5, .closed = true}));
  }
  return hems;
}

Mesh& Dye(Mesh& mesh, const std::string& material, Vec2 swatch) {
  return FitUvs(mesh, swatch, swatch).Material(material);
}

Mesh Sew(const Garment& garment) {
  Mesh cloth = garment.form.ToMesh(0, kCell);
  // Borders are taken before the cloth is halved, or a hem would run down the middle of the body.
  const std::vector<Path> borders = Borders(Trim(cloth, garment.pattern));
  // Simplifying one half and mirroring it keeps both sides equal, hence half the triangles.
  Simplify(Trim(cloth, [](Vec3 point) { return -point.x; }), garment.triangles / 2);
  Mesh sewn = Unfolded(ScoreJoints(cloth), garment.hang).Material(garment.material);

  Mesh hems = garment.hem_radius > 0 ? Hems(borders, garment.hem_radius, 0.019f) : Mesh();
  sewn.Add(Dye(hems, garment.hem_material.empty() ? garment.material : garment.hem_material, kHemSwatch));
  if (garment.lined) {
    for (const Path& border : borders) {
      // A lid here would cut through the neck or the shoulder.
      if (LiesOnShoulders(border)) continue;
      Mesh lining = Lining(border);
      sewn.Add(Dye(lining, garment.material, kHemSwatch));
    }
  }
  // Binding comes last so that hems and linings get weights too.
  return BindToSkeleton(sewn, garment.hang);
}

Shape TopForm(Sex sex, float ease) {
  Shape form = Trunk(sex).Add(Leg(sex).CutPlane({0, 0.66f, 0}, -kUp), 0.02f);
  // Cloth spans the hollow of the chest.
  if (sex == Sex::Woman)
    form.Add(Shape::Limb({-0.04f, 1.054f, 0.052f}, {0.04f, 1.054f, 0.052f}, 0.034f, 0.034f), 0.016f);
  const auto drape = [ease](Vec3 point) {
    // It rests on the shoulders, and so lies closer there.
    const float resting = Smooth(1.05f, 1.13f, point.y) * Smooth(0.17f, 0.11f, point.x);
    // For a jacket with an ease of 0.011 this gives 0.0053 on the shoulders, and for a shirt with
    // 0.004 it gives 0.0032, so the layers keep their order.
    return glm::mix(ease, 0.002f + 0.3f * ease, resting) + Creases(point);
  };
  return form.Add(Arm(sex), kShoulderBlend).Displace(drape, ease + 0.004f).Symmetric();
}

Shape TrousersForm(Sex sex, float ease, float cuff_radius) {
  const Shape tube = Shape::Limb({kLegX, 0.04f, -0.006f}, {kLegX, 0.6f, -0.004f}, cuff_radius, 0.052f);
  // The tube is joined to the padded leg, so it can widen the leg but not tighten it. The cut
  // keeps the two legs from merging at the middle, and comes before the trunk is added so that the
  // seat stays whole.
  Shape leg = Leg(sex).Inflate(ease).Add(tube, 0.008f).CutPlane({0.005f, 0, 0}, -kRight, 0.01f);
  Shape form = Trunk(sex).CutPlane({0, 1, 0}, kUp).Inflate(ease).Add(leg, 0.02f);
  // The waistband is drawn in, so that it stays under a top.
  const auto folds = [](Vec3 point) {
    return point.y < 0.7f ? Creases(point) : -0.005f * Bell(point.y, 0.885f, 0.025f);
  };
  return form.Displace(folds, 0.005f).Symmetric();
}

Shape SkirtForm(float flare_y, float hem_y, float flare) {
  const std::vector<Slice> slices = {{0.05f, 0.118f, 0.05f, -0.06f},    {0.28f, 0.128f, 0.058f, -0.08f},
                                     {0.43f, 0.126f, 0.062f, -0.072f},  {0.62f, 0.137f, 0.072f, -0.082f},
                                     {0.76f, 0.139f, 0.073f, -0.103f},  {0.84f, 0.123f, 0.074f, -0.086f},
                                     {0.925f, 0.090f, 0.068f, -0.057f}, {0.97f, 0.088f, 0.069f, -0.058f}};

  const Shape sheath = Loft(slices, 0.004f);
  const auto field = [=](Vec3 point) {
    // 0 down to `flare_y`, 1 at the hem and at most 1.2 below it. `flare_y` must be above `hem_y`,
    // even with no flare, or this divides by zero.
    const float fall = glm::clamp((flare_y - point.y) / (flare_y - hem_y), 0.f, 1.2f);
    const float angle = glm::atan(point.x, point.z * 1.6f);
    const float sideways = glm::mix(0.25f, 1.f, glm::pow(glm::sin(angle), 2.f));
    // Full flare goes to the sides and a quarter of it to front and back, with twelve folds round
    // the skirt.
    return 0.85f * (sheath(point) - flare * fall * Smooth(0, 0.4f, fall) * (sideways + 0.22f * glm::cos(angle * 12)));
  };
  // The widest point is 1.22 * 1.2 = 1.464 times the flare, just within the 1.5 allowed here. The
  // spare 0.03 below the hem lets the pattern cut a clean edge.
  return Shape(field, sheath.GetBounds().Grown(flare * 1.5f)).CutPlane({0, hem_y - 0.03f, 0}, -kUp);
}

float Neckline::operator()(Vec3 point) const {
  const float middle = glm::mix(back, front, Smooth(-0.04f, 0.02f, point.z));
  // With a front of 0.965, a half width of 0.058 and a roundness of 1, the line at x = 0.029 is
  // halfway up to the shoulder, at 1.085.
  const float rise = glm::pow(glm::abs(point.x) / half_width, roundness);
  return glm::max(point.y - glm::mix(middle, kShoulderTopY, rise), point.y - kShoulderTopY - 0.03f);
}

Field TopPattern(Neckline neckline, float sleeve, float hem_y) {
  return [=](Vec3 point) {
    const bool on_arm = ArmShare(point) > 0.5f;
    float ends = on_arm ? -ToArmSpace(point).y - sleeve : hem_y - point.y;
    // With no sleeve the whole arm is ruled out, and an egg round the shoulder is taken from the
    // trunk for the armhole. It exists on the right only, hence the absolute x.
    if (sleeve == 0) {
      const Vec3 right(glm::abs(point.x), point.y, point.z);
      ends = glm::max(on_arm ? 0.02f : ends, -sdf::Egg(right, {0.165f, 1.16f, -0.008f}, {0.074f, 0.125f, 0.16f}));
    }
    return glm::max(ends, neckline(point));
  };
}

Field BandPattern(float low_y, float high_y) {
  return [=](Vec3 point) {
    // The knuckles rest at about 0.73, so nothing under 0.6 can be an arm, and wide skirts or
    // cuffs are not cut there.
    const bool on_arm = ArmShare(point) > 0.5f && point.y > 0.6f;
    return on_arm ? 0.02f : glm::max(low_y - point.y, point.y - high_y);
  };
}

}  // namespace art
