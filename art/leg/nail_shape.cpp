/*
 * Shapes the toe nail and the toe tip that holds it. Two functions over the ground (x, z) carry it
 * all: a curved height and a signed outline distance. The plate samples the outline into rings and
 * drops each point onto the surface, while the toe tip blends distance fields that read the same
 * two functions. So a change to either moves the plate, its colour borders and its bed together.
 */
#include "leg/nail_shape.h"

#include "kit/color.h"
#include "kit/noise.h"
#include "kit/uv.h"

namespace art {
namespace {

constexpr float kThickness = 0.0007f;
constexpr float kJointZ = -0.022f;

/// Where a line from the middle, `turn` of the way round, crosses the outline.
Vec2 OutlinePoint(float turn) {
  const Vec2 heading(glm::sin(2 * kPi * turn), glm::cos(2 * kPi * turn));
  float reach = kNailHalfWidth;
  // Steps by the signed distance until the point lies on the outline. At turn 0 the first reach of
  // 0.0125 is 0.002 inside, so it grows to 0.0145.
  for (int round = 0; round < 12; ++round) reach -= NailOutlineDistance(heading * reach);
  return heading * reach;
}

}  // namespace

Vec3 NailSurface(Vec2 ground) {
  constexpr float kRadiusAcross = 0.023f;
  constexpr float kRadiusAlong = 0.085f;
  const float drop = ground.x * ground.x / (2 * kRadiusAcross) + ground.y * ground.y / (2 * kRadiusAlong);
  return {ground.x, -drop, ground.y};
}

float NailOutlineDistance(Vec2 ground) {
  constexpr float kRootCorner = 0.011f;
  constexpr float kEdgeCorner = 0.0075f;
  // At y = 0 the radius cancels out of the distance, so switching it there leaves no step.
  const float corner = ground.y < 0 ? kRootCorner : kEdgeCorner;
  // Bends the free edge back at the sides: at x = 0.01 on the edge it adds 0.0009. It fades to
  // nothing at y = 0, so the root keeps its shape.
  const float bow = 9 * ground.x * ground.x * Smooth(0, kNailEdgeZ, ground.y);
  const Vec2 beyond = glm::abs(Vec2(ground.x, ground.y + bow)) - Vec2(kNailHalfWidth, kNailEdgeZ) + corner;
  return glm::length(glm::max(beyond, 0.f)) + glm::min(glm::max(beyond.x, beyond.y), 0.f) - corner;
}

// The inverse of NailGround, so change both together. The root's z of -0.0145 lands at v = 0.967.
Vec2 NailUv(Vec2 ground) { return 0.5f - (ground - kNailPictureCenter) / kNailPictureSpan; }

Vec2 NailGround(Vec2 uv) { return (0.5f - uv) * kNailPictureSpan + kNailPictureCenter; }

Color BareNailColor(Vec2 ground) {
  const float half_moon = glm::length((ground - Vec2(0, kNailRootZ)) / Vec2(0.0082f, 0.0066f));
  const float free_edge = ground.y + 20 * ground.x * ground.x - 0.0112f;
  Color color = Mix(Rgb(0xf9c6c0), Rgb(0xf2aaa9), Smooth(-0.01f, 0.011f, ground.y));
  color = Mix(color, Rgb(0xe99a9c), 0.6f * Smooth(-0.0025f, 0, NailOutlineDistance(ground)));
  color = Mix(color, Rgb(0xffe6df), 0.8f * Smooth(1.1f, 0.8f, half_moon));
  color = Lighter(color, 0.04f + 0.04f * Noise(ground * Vec2(1400, 60)));
  return Mix(color, Rgb(0xfff6ec), Smooth(-0.0003f, 0.0004f, free_edge));
}

Outline PlainNailOutline(int points) {
  Outline outline;
  // Stops short of a full turn, because NailPlate joins the last point to the first itself.
  for (int point = 0; point < points; ++point) outline.push_back(OutlinePoint(static_cast<float>(point) / points));
  return outline;
}

Mesh NailPlate(int rings, const Outline& outline) {
  const int sides = static_cast<int>(outline.size());
  Mesh plate;
  plate.AddVertex(NailSurface({0, 0}));
  // Two more rings roll over the edge and tuck under it.
  for (int ring = 1; ring <= rings + 2; ++ring) {
    const int over = glm::max(ring - rings, 0);
    // The square root gives the rings about equal areas. With 4 rings they lie at 0.49, 0.69, 0.84
    // and 0.975, then the rim at 1 and the tucked ring at 0.97.
    const float spread = over == 0 ? 0.975f * glm::sqrt(static_cast<float>(ring) / rings) : over == 1 ? 1 : 0.97f;
    for (int side = 0; side < sides; ++side) {
      const Vec2 ground = outline[side] * spread;
      const uint32_t here = plate.AddVertex(NailSurface(ground) - kUp * (over * over * kThickness / 3));
      // Wraps to the ring's first vertex after the last side.
      const uint32_t next = here - side + (side + 1) % sides;
      if (ring == 1) {
        plate.AddTriangle(0, here, next);
      } else {
        plate.AddQuad(here - sides, here, next, next - sides);
      }
    }
  }
  return MapUvs(plate.SmoothNormals(), [](Vec3 point) { return NailUv({point.x, point.z}); });
}

Shape ToeTip(NailFold nail_fold) {
  const auto field = [nail_fold](Vec3 point) {
    const Vec2 ground(point.x, point.z);
    const float outline = NailOutlineDistance(ground);
    const float height = point.y - NailSurface(ground).y;

    // Takes out the stretch between the joint and z = 0, which draws the egg out into a long pad.
    const Vec3 along_joint(point.x, point.y, point.z - glm::clamp(point.z, kJointZ, 0.f));
    const float pad = sdf::Egg(along_joint, {0, -0.014f, 0}, {0.0178f, 0.0142f, 0.0172f});
    // Flesh rises round the root and the sides, and ends just short of the free edge.
    const float fold = nail_fold == NailFold::With ? Smooth(kNailEdgeZ, 0, point.z) : 0;
    const float cushion = sdf::Intersect(outline - glm::mix(-0.0006f, 0.0028f, fold),
                                         glm::max(height - glm::mix(-0.001f, 0.001f, fold), -height - 0.01f), 0.003f);
    const float flesh = sdf::Union(pad, cushion, 0.003f);
    if (nail_fold == NailFold::Without) {
      return sdf::Intersect(flesh, height + 0.0007f - 0.006f * Smooth(kNailRootZ, 2.5f * kNailRootZ, point.z), 0.002f);
    }
    // The bed's floor lies 1.4 thicknesses down, just below the plate's lowest ring at 4/3.
    // Towards the free edge the bed widens past the outline, so it opens at the front.
    const float bed = sdf::Intersect(outline + 0.0002f - 0.003f * Smooth(0.007f, 0.016f, point.z),
                                     -height - kThickness * 1.4f, 0.0008f);
    return sdf::Subtract(flesh, bed, 0.0013f);
  };
  return {field, {{-0.02f, -0.03f, kJointZ - 0.018f}, {0.02f, 0.003f, 0.02f}}};
}

}  // namespace art
