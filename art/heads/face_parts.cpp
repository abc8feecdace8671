/*
 * Builds the meshes that sit in and on the skin. Most are laid out in the flat face plan;
 * `skull.Front` then lifts each point onto this skull, and a small offset sets it just above or
 * below the surface. The pose only moves points, while grid sizes and path steps stay fixed, which
 * keeps the vertices matched between poses. The ear goes another way: a distance field in its own
 * space is blended with the skull's, meshed, shaded and only then placed.
 */
#include "heads/face_parts.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <span>

#include "heads/face_paint.h"
#include "heads/face_plan.h"
#include "kit/shape.h"
#include "kit/solids.h"

namespace art {
namespace {

Vec3 OnLid(const Skull& skull, const FacePose& pose, Side side, float along) {
  return skull.Front(LidEdge(skull.Look(), pose, side, along)) + kForward * 0.008f;
}

/// The dark line along the upper lid, which on a woman runs out into a wing.
Mesh LashLine(const Skull& skull, const FacePose& pose) {
  constexpr int kSteps = 18;
  const float lashes = skull.Look().lashes;
  const float thickness = glm::mix(0.012f + 0.013f * lashes, 0.009f + 0.004f * lashes, pose.blink);
  const Ramp width = {{0, 0.15f * thickness}, {0.15f, 0.5f * thickness}, {0.5f, 0.9f * thickness},
                      {0.8f, thickness},      {0.9f, 0.75f * thickness}, {1, 0}};
  // The cosine packs points near the inner corner and stops at about 0.94 of the lid, where the
  // three wing points take over. The lid uses the first 0.85 of `width`, because that ramp spans
  // lid and wing together. The offset lifts the line off an open eye and lowers it as the lid
  // shuts.
  Path path = Trace(kSteps, [&](float share) {
    const Vec3 point = OnLid(skull, pose, Side::Upper, 0.96f * (1 - glm::cos(kPi * glm::mix(0.f, 0.9f, share))) / 2);
    return point + kUp * width(share * 0.85f) * glm::mix(0.45f, -0.6f, pose.blink);
  });
  // With no lashes the wing is a stub of (0.012, -0.008); with lashes of 1 and an open eye it
  // reaches (0.067, 0.032).
  const Vec2 wing = Vec2(0.012f + 0.055f * lashes, glm::mix(0.04f, 0.035f, pose.blink) * lashes - 0.008f);
  const Vec2 corner = kOuterEyeCorner + Vec2(0, glm::mix(0.008f + 0.01f * lashes, -0.012f, pose.blink));
  path.push_back(skull.Front(corner + wing * Vec2(0.1f, 0)) + kForward * 0.012f);
  path.push_back(skull.Front(corner + wing * Vec2(0.55f, glm::mix(0.3f, 0.55f, pose.blink))) + kForward * 0.016f);
  path.push_back(skull.Front(corner + wing) + kForward * 0.03f);
  return Sweep(path, {.radius = width, .flatten = 0.7f, .sides = 6, .up_at = [](Vec3) { return kForward; }});
}

Mesh Lash(Vec3 root, Vec3 out, Vec3 curl, float radius) {
  const Path path = Trace(6, [&](float share) { return root + out * share + curl * share * share; });
  return Sweep(path, {.radius = {{0, radius}, {0.5f, radius * 0.65f}, {1, 0}}, .sides = 4, .up = kForward});
}

/// Half a row. Each tooth is three columns wide: the outer two round it off, and are shaded.
Mesh TeethRow(const Skull& skull, float biting_y, float gum_y, float depth, std::span<const float> gaps) {
  constexpr int kColumnsPerTooth = 3;
  constexpr float kRounding = 0.011f;
  const int columns = kColumnsPerTooth * static_cast<int>(gaps.size() - 1);
  const float to_gum = glm::sign(gum_y - biting_y);
  Mesh row = Surface(columns, 2, [&](Vec2 uv) {
    const int column = static_cast<int>(std::lround(uv.x * columns));
    const int within = column % kColumnsPerTooth;
    // Columns cycle through a gap and the two sides of a tooth: column 1 is gaps[0] + 0.011,
    // column 2 is gaps[1] - 0.011, column 3 is gaps[1] itself. A tooth must be wider than 0.022,
    // or its sides would cross.
    const float x = gaps[(column + 1) / kColumnsPerTooth] + std::array{0.f, kRounding, -kRounding}[within];
    // Ring 0 is the biting edge in both rows, yet y grows with uv.y in both, so that upper and
    // lower triangles face the same way.
    const int ring = static_cast<int>(std::lround(2 * (to_gum > 0 ? uv.y : 1 - uv.y)));
    const float notch = within == 0 ? 0.5f * kRounding : 0;
    const float y = std::array{biting_y + to_gum * notch, biting_y + to_gum * kRounding, gum_y}[ring];
    const float tucked = ring == 0 ? 0.012f : 0;
    return Vec3(x, y + 0.6f * x * x,
                skull.Front({x, kMouthY}).z - depth - 0.5f * x * x - 14 * glm::pow(x, 4.f) - tucked);
  });
  // Turned towards the light, they stay white in the shade of the lip.
  for (Vec3& normal : row.normals) normal = Direction(normal + Vec3(0, 0.9f, 1));
  return row.Tint([gaps](Vec3 point) {
    const bool is_gap = std::ranges::any_of(gaps, [&](float gap) { return glm::abs(point.x - gap) < kRounding / 2; });
    return Mix(is_gap ? Rgb(0xdcccc8) : Rgb(0xfffdf8), Rgb(0x9a5c66), Smooth(0.12f, 0.3f, point.x));
  });
}

// Eggs give the mass, cuts hollow it, and ropes lay the rims on top. The cuts come before the
// ropes, so that they cannot eat into the rims.
Shape EarShape() {
  const Path helix = {{0.07f, 0.03f, -0.02f},    {0.005f, 0.08f, 0.015f},  {0.01f, 0.19f, 0.03f},
                      {0.095f, 0.26f, 0.036f},   {0.195f, 0.225f, 0.036f}, {0.24f, 0.11f, 0.032f},
                      {0.215f, -0.015f, 0.024f}, {0.15f, -0.11f, 0.008f},  {0.09f, -0.17f, 0}};
  const Path antihelix = {{0.055f, -0.085f, 0.018f},
                          {0.12f, -0.045f, 0.016f},
                          {0.155f, 0.04f, 0.018f},
                          {0.145f, 0.12f, 0.012f},
                          {0.115f, 0.19f, -0.002f}};
  const Path fork = {{0.15f, 0.075f, 0.014f}, {0.1f, 0.12f, 0.01f}, {0.04f, 0.135f, -0.002f}};
  Shape ear = Shape::Egg({0.115f, 0.08f, -0.015f}, {0.135f, 0.19f, 0.028f});
  ear.Add(Shape::Egg({0.06f, -0.15f, 0}, {0.088f, 0.09f, 0.034f}), 0.07f);
  // Backs the hollow: the next cut reaches to z = 0.03 - 0.075 = -0.045, behind the thin shell,
  // and would otherwise go right through it.
  ear.Add(Shape::Egg({0.065f, 0.01f, -0.055f}, {0.09f, 0.14f, 0.065f}), 0.04f);
  ear.Cut(Shape::Egg({0.065f, 0.01f, 0.03f}, {0.07f, 0.082f, 0.075f}), 0.035f);
  ear.Cut(Shape::Limb({0.04f, -0.01f, 0.01f}, {0.015f, -0.07f, 0.03f}, 0.03f, 0.018f), 0.02f);
  ear.Add(Shape::Rope(Spline(helix, 4), {{0, 0.01f}, {0.15f, 0.02f}, {0.4f, 0.029f}, {0.8f, 0.025f}, {1, 0.022f}}),
          0.024f);
  ear.Add(Shape::Rope(Spline(antihelix, 4), {{0, 0.022f}, {0.3f, 0.017f}, {0.6f, 0.02f}, {1, 0.014f}}), 0.03f);
  ear.Add(Shape::Rope(Spline(fork, 3), 0.011f), 0.028f);
  return ear.Add(Shape::Egg({-0.018f, -0.012f, 0.0f}, {0.036f, 0.042f, 0.03f}), 0.035f);
}

}  // namespace

Mesh Eyeball(const Skull& skull, bool mirrored_picture) {
  constexpr float kDepthUnderLids = 0.03f;
  constexpr FacePose kWidest{.eyes_wide = 1.6f};
  const HeadLook& look = skull.Look();
  const float picture_size = kEyeballPictureSize * (look.is_man ? 0.86f : 1);
  // The patch spans the lids at their widest plus a margin, so that one mesh serves without a pose
  // and its rim stays hidden. Smooth packs the columns towards the corners, where the lids curve
  // hardest.
  Mesh eye = Surface(14, 8, [&](Vec2 uv) {
    const float along = Smooth(0, 1, uv.x);
    const Vec2 low = LidEdge(look, kWidest, Side::Lower, along) - Vec2(0, 0.02f);
    const Vec2 high = LidEdge(look, kWidest, Side::Upper, along) + Vec2(0, 0.02f);
    return skull.Front(glm::mix(low, high, uv.y) + Vec2(0.04f * (along - 0.5f), 0)) - kForward * kDepthUnderLids;
  });
  for (size_t i = 0; i < eye.VertexCount(); ++i) {
    const Vec2 place = eye.positions[i];
    // The picture is projected straight along z. On a man it is laid smaller, which shrinks the
    // iris from a radius of 0.148 to about 0.127.
    eye.uvs[i] = 0.5f + (place - kIrisCenter) * Vec2(mirrored_picture ? 1 : -1, 1) / picture_size;
  }
  // The shadow of the lashes.
  return eye.Tint([&](Vec3 point) {
    const float along = glm::clamp((point.x - kInnerEyeCorner.x) / (kOuterEyeCorner.x - kInnerEyeCorner.x), 0.f, 1.f);
    // Taken from the default pose, so the shadow stays put when the lids move. It is full at that
    // lid's edge and gone 0.1 below.
    const float under_lid = LidEdge(look, {}, Side::Upper, along).y - point.y;
    return Mix(kWhite, Rgb(0xbcb0c4), Smooth(0.1f, 0, under_lid));
  });
}

Mesh Lashes(const Skull& skull, const FacePose& pose) {
  const float length = skull.Look().lashes;
  Mesh lashes = LashLine(skull, pose);
  // Without lashes there is only the upper line: no single hairs and no lower line.
  if (length == 0) return lashes;
  for (float along : {0.55f, 0.68f, 0.79f, 0.89f}) {
    const float outer = Smooth(0.45f, 1, along);
    // An open eye's lashes point outwards and curl up; as it shuts they swing to point down.
    // Blending the vectors, instead of choosing other lashes, keeps the vertices the same.
    const Vec3 out = glm::mix(Vec3(0.075f + 0.035f * outer, 0.012f - 0.035f * outer, 0.02f),
                              Vec3(0.012f + 0.04f * outer, -0.07f + 0.025f * outer, 0.03f), pose.blink);
    const Vec3 curl = glm::mix(Vec3(-0.012f, 0.048f, 0), Vec3(0.04f, 0.02f, 0), pose.blink);
    const Vec3 root = OnLid(skull, pose, Side::Upper, along) + kUp * glm::mix(0.014f, -0.004f, pose.blink);
    const float size = length * glm::mix(0.72f + 0.3f * pose.blink, 1.05f + 0.15f * pose.blink, outer);
    lashes.Add(Lash(root, out * size, curl * size, glm::mix(0.016f, 0.011f, pose.blink)));
  }
  // The sine packs points at the outer corner. Taking 0.01 off OnLid's 0.008 puts the centre 0.002
  // behind the skull's surface, so that only the front of this thin line shows.
  const Path lower = Trace(10, [&](float share) {
    return OnLid(skull, pose, Side::Lower, glm::mix(0.3f, 1.f, glm::sin(share * kPi / 2))) - kForward * 0.01f;
  });
  return lashes.Add(Sweep(lower, {.radius = {{0, 0}, {0.6f, 0.005f}, {1, 0.009f}}, .sides = 4, .up = kForward}));
}

Mesh Brow(const Skull& skull, const FacePose& pose) {
  const HeadLook& look = skull.Look();
  const Ramp half_height = {{0, 0.006f},     {0.025f, 0.022f}, {0.1f, 0.03f},
                            {0.55f, 0.026f}, {0.85f, 0.014f},  {1, 0.002f}};
  return Surface(18, 4, [&](Vec2 uv) {
    // Packs columns at the head of the brow, where the half height climbs from 0.006 to 0.03
    // within the first tenth. The cosine below packs rows at both edges.
    const float along = glm::pow(uv.x, 1.5f);
    const float across = -glm::cos(kPi * uv.y);
    Vec2 place = BrowLine(along);
    place.y = glm::mix(look.is_man ? 0.22f : 0.29f, place.y, look.brow_arch) +
              across * half_height(along) * look.brow_thickness;
    // The brow bulges by up to 0.014 along its middle and lies almost on the skin at its edges. A
    // `brows_hidden` of 1 sinks it by 0.06, under the skin, so that it vanishes without losing a
    // vertex.
    const float rise = 0.002f + 0.4f * half_height(along) * Arch(across, 0.5f) - 0.06f * pose.brows_hidden;
    const Vec3 point = skull.Front(place);
    return Emote(look, pose, point, Side::Upper) + skull.NormalAt(point) * rise;
  });
}

Mesh Teeth(const Skull& skull, const FacePose& pose) {
  constexpr std::array kUpperGaps{0.f, 0.068f, 0.122f, 0.17f, 0.22f, 0.29f};
  constexpr std::array kLowerGaps{0.f, 0.048f, 0.096f, 0.15f, 0.21f, 0.29f};
  Mesh lower = TeethRow(skull, kMouthY - 0.068f, kMouthY - 0.12f, 0.11f, kLowerGaps);
  const Vec3 tongue = skull.Front({0, kMouthY}) + Vec3(0, -0.05f, -0.285f);
  lower.Add(Ellipsoid({0.15f, 0.055f, 0.15f}, 12)
                .KeepWhere([](Vec3 center) { return center.x > 0; })
                .Move(tongue)
                .Tint(Rgb(0xf0707e)));
  // Must come before the upper row is added, since those teeth are fixed to the skull and do not
  // swing.
  lower.Deform([&](Vec3 point) { return SwingJaw(pose, point); });
  return lower.Add(TeethRow(skull, kMouthY - 0.034f, kMouthY + 0.095f, 0.055f, kUpperGaps));
}

Mat4 EarPlacement() {
  return glm::scale(glm::translate(Mat4(1), kEarCanal) * glm::mat4_cast(Euler(7, 57, -6)), Vec3(0.9f));
}

Mesh Ear(const Skull& skull) {
  constexpr int kTriangles = 1900;
  // The ear's root flares into a skull that is slightly too small, and so dives under the real skin at a glancing
  // angle.
  constexpr float kSunk = 0.004f;
  const Mat4 placement = EarPlacement();
  const Shape ear = EarShape();
  const auto to_skull = [&](Vec3 point) { return skull.Distance(Vec3(placement * Vec4(point, 1))); };
  const Shape rooted(
      [&](Vec3 point) {
        const float root = sdf::Limb(point, {0.025f, 0.09f, -0.05f}, {0.03f, -0.1f, -0.05f}, 0.02f, 0.02f);
        return sdf::Union(ear(point), sdf::Union(root, to_skull(point) + kSunk, 0.06f), 0.04f);
      },
      ear.GetBounds().Grown(0.1f));
  // Bare skull lies at -0.004 in this field, and only triangles above -0.0036 are kept, so the ear
  // and its flare remain. Simplifying afterwards spends the triangle budget on those alone.
  Mesh mesh = rooted.ToMesh(0, 0.009f).KeepWhere([&](Vec3 center) { return to_skull(center) > -0.9f * kSunk; });
  Simplify(mesh, kTriangles);

  // Shade read from the field is smoother than any that rays would give. It fades out at the root, to match the cheek.
  for (size_t i = 0; i < mesh.VertexCount(); ++i) {
    const Vec3 point = mesh.positions[i];
    // Over open ground the field reads about the full step and adds nothing; in a hollow it reads
    // less. A reading of 0.01 at a step of 0.04 adds (1 - 0.25) / 3 = 0.25.
    float hemmed_in = 0;
    for (float step : {0.02f, 0.04f, 0.07f})
      hemmed_in += glm::max(1 - rooted(point + mesh.normals[i] * step) / step, 0.f) / 3;
    const float is_ear = Smooth(0.016f, 0.002f, ear(point));
    const float canal = Bell(point, {0.025f, -0.005f, -0.035f}, {0.035f, 0.04f, 0.04f});
    const float light = 1 - is_ear * 0.4f * hemmed_in - 0.5f * canal;
    mesh.colors.push_back(Mix(kWhite, Rgb(0xffebe8), is_ear * Smooth(0, 0.1f, to_skull(point))) *
                          Color(Vec3(light), 1));
  }
  // Placed last, because the fields above are read in the ear's own space.
  return mesh.Transform(placement);
}

}  // namespace art
