// The cut-away ear, in world units and facing -z. The canal runs along y = 0 and opens to +x; the cut is at z = 0, and
// the head's middle at x = -1.

#include <fmt/format.h>

#include "grooming/grooming.h"
#include "heads/face_parts.h"
#include "heads/face_plan.h"
#include "kit/noise.h"
#include "kit/shape.h"
#include "kit/solids.h"
#include "kit/uv.h"
#include "people/skin_tones.h"

namespace art {
namespace {

constexpr float kWorldPerHeadUnit = 10 * kMetresPerHeadUnit;
// The y shift puts the ear canal at y = 0.
constexpr Vec2 kHeadMiddle{-1, -kEarCanal.y* kWorldPerHeadUnit};
constexpr float kEardrumX = -0.425f;
constexpr float kSkinThickness = 0.04f;
/// All that the view shows of the head.
constexpr Bounds kShown{{-0.85f, -1.05f, -0.03f}, {0, 1.1f, 0.2f}};

/// The distance in the plane to the head's outline.
float ToOutline(Vec2 place) {
  // The two heights meet at y = 0.25, where the vertical term is 0, so the outline has no step
  // there.
  const Vec2 radii{0.915f, place.y > 0.25f ? 1.08f : 1.25f};
  const Vec2 scaled = glm::abs(place - Vec2(kHeadMiddle.x, 0.25f)) / radii;
  // Scaling by the half width makes this a true distance along y = 0.25: the outline is at x =
  // -0.085 there, and x = 0 gives 0.085. Elsewhere it is an approximation.
  return (glm::pow(glm::pow(scaled.x, 2.3f) + glm::pow(scaled.y, 2.3f), 1 / 2.3f) - 1) * radii.x;
}

float CanalMiddle(float x) { return 0.011f * glm::sin(x * 19 + 1.2f); }
// About 0.083 deep inside, widening by 0.03 towards the mouth, with a slight ripple so that the
// walls do not look drilled.
float CanalRadius(float x) { return 0.083f + 0.03f * Smooth(-0.19f, -0.07f, x) + 0.006f * glm::sin(x * 27); }

float ToCanal(Vec3 point) {
  // Past x = -0.375 the distance is measured from that one spot, so the canal ends in a rounded
  // cap, a little behind the eardrum. Towards +x there is no limit, which leaves the mouth open.
  const float x = glm::max(point.x, kEardrumX + 0.05f);
  return glm::distance(point, Vec3(x, CanalMiddle(x), 0)) - CanalRadius(x);
}

/// The middle ear, and the tube that leads down from it.
float ToChamber(Vec3 point) {
  return sdf::Union(sdf::Egg(point, {-0.505f, 0.045f, 0}, {0.075f, 0.115f, 0.07f}),
                    sdf::Limb(point, {-0.52f, -0.04f, 0}, {-0.74f, -0.4f, 0}, 0.032f, 0.02f), 0.04f);
}

Mesh Skin() {
  const Shape slab(
      [](Vec3 point) {
        // The slab reaches from the cut at z = 0 back to 0.18, with rounded edges. The hollows are
        // taken out before the straight crop below, whose faces lie inside kShown so that the mesh
        // is closed within its bounds.
        const float head = sdf::Intersect(ToOutline(point), glm::abs(point.z - 0.09f) - 0.09f, 0.04f);
        const float hollow = sdf::Subtract(head, glm::min(ToCanal(point), ToChamber(point)), 0.015f);
        return glm::max(hollow, glm::max(-0.83f - point.x, glm::abs(point.y) - 1.02f));
      },
      kShown);
  // The back of the slab faces away from the view. Dropping it before simplifying leaves all 7000
  // triangles for what can be seen.
  Mesh skin = slab.ToMesh(0, 0.0095f).KeepWhere([](Vec3 center) { return center.z < 0.15f; });
  Simplify(skin, 7000).Tint([](Vec3 point) {
    // The three factors limit the tint to surfaces behind the cut, inward of the mouth and under
    // the outline. Outer skin stays white and so keeps the colour of its material.
    const float deep =
        Smooth(0, 0.075f, point.z) * Smooth(-0.07f, -0.16f, point.x) * Smooth(0, -0.03f, ToOutline(point));
    return Mix(kWhite, Mix(Rgb(0xe2aaa2), Rgb(0xb9747a), Smooth(-0.2f, -0.5f, point.x)), deep);
  });

  // The canal is brought to the origin first, so that stretching the ear leaves its opening in
  // place. The negative z turns the ear to face -z like the rest of the scene.
  Mesh ear = Ear(Skull()).Move(-kEarCanal).Scale(Vec3(1.3f, 1.2f, -1.2f) * kWorldPerHeadUnit);
  return skin.Add(ear.Move({kHeadMiddle.x + kEarCanal.x * kWorldPerHeadUnit - 0.025f, 0, 0.22f})).Material("Skin");
}

/// The distance in the plane to the part of the cut that lies under the skin.
float ToTissue(Vec2 place) {
  const Vec3 point(place, 0);
  // Widening the hollows leaves a rim of skin showing, 0.02 round the canal and 0.008 round the
  // chamber.
  const float hollows = glm::min(ToCanal(point) - 0.02f, ToChamber(point) - 0.008f);
  return sdf::Subtract(ToOutline(place) + kSkinThickness, hollows, 0.06f);
}

// The inverse of the mapping at the start of TissuePicture. Both must use the same rectangle, or
// the painted bone would slide off the modelled edges.
Vec2 TissueUv(Vec3 point) { return Vec2(point - kShown.min) / Vec2(kShown.Size()); }

/// Rosy padding round spongy bone, as in a picture book.
Image TissuePicture() {
  return Image(448, 1024, [](Vec2 uv) {
    const Vec2 place = Vec2(kShown.min) + uv * Vec2(kShown.Size());
    // Grows from 0 at the edge of the tissue inwards, so the layers follow both the outline and
    // the hollows.
    const float depth = -ToTissue(place);
    Color color = Mix(Rgb(0xf98a9c), Rgb(0xffb3b6), Smooth(0, 0.03f, depth));
    color = Lighter(color, 0.16f * Smooth(0.02f, 0.14f, CellAt(place * 34.f).edge) * Smooth(0.01f, 0.03f, depth));

    // Bone begins 0.028 in, and up to 0.07 deeper near the mouth of the canal, where the padding
    // is thicker. Leaving out the noise, a depth of 0.05 is 0.022 into the bone far from the
    // mouth, but still padding close to it. The noise roughens the boundary.
    const float in_bone = depth - 0.028f - 0.07f * Smooth(-0.42f, -0.2f, place.x) * Bell(place.y, 0.f, 0.6f) +
                          0.008f * Noise(place * 9.f);
    const NoiseCell pore = CellAt(place * 15.f, 3);
    const float pore_size = 0.12f + 0.16f * pore.pick;
    Color bone = Mix(Rgb(0xfffaf0), Rgb(0xffedd2), Smooth(0.01f, 0.05f, in_bone));
    // Pores fade in only from 0.02 inside the bone, which leaves it a solid rim.
    bone =
        Mix(bone, Rgb(0xf7d2ae), Smooth(pore_size + 0.03f, pore_size, pore.distance) * Smooth(0.02f, 0.045f, in_bone));
    // This line is centred on the boundary, and the bone painted next covers its inner half.
    color = Mix(color, Rgb(0xf08fa0), Bell(in_bone, 0.f, 0.005f));
    return Mix(color, bone, Smooth(0, 0.004f, in_bone));
  });
}

Mesh Tissue() {
  const Shape plate(
      [](Vec3 point) {
        const float edge = glm::max(ToTissue(point), glm::max(-0.83f - point.x, glm::abs(point.y) - 1.02f));
        // The plate spans z from -0.012 to 0.02, so it stands slightly proud of the skin's cut
        // face and hides it.
        return sdf::Intersect(edge, glm::abs(point.z - 0.004f) - 0.016f, 0.012f);
      },
      {kShown.min, Vec3(Vec2(kShown.max), 0.04f)});
  Mesh tissue = plate.ToMesh(3500, 0.007f);
  return MapUvs(tissue, TissueUv).Material("Tissue");
}

/// The eardrum, the little bones behind it and the snail.
Mesh InnerEar() {
  Mesh parts =
      Ellipsoid({0.02f, 0.09f, 0.07f}).Rotate(0, -14, 8).Move({kEardrumX - 0.006f, 0, 0.015f}).Material("Eardrum");
  // A chain that starts just behind the eardrum and ends by the snail. The radii below go by the
  // share of the way along it, thickest at 0.45.
  const Path bones = {{-0.448f, 0, 0},      {-0.462f, 0.06f, 0},  {-0.482f, 0.105f, 0},
                      {-0.512f, 0.085f, 0}, {-0.522f, 0.035f, 0}, {-0.56f, 0.03f, 0}};
  parts.Add(Tube(Spline(bones), {{0, 0.007f}, {0.25f, 0.009f}, {0.45f, 0.02f}, {0.7f, 0.008f}, {1, 0.012f}})
                .Material("Bone"));
  const Path snail = Trace(70, [](float share) {
    // 4.6 pi makes 2.3 turns. The radius shrinks to 0 while z falls from -0.02 to -0.05, so the
    // spiral rises towards the viewer as it closes.
    const float angle = 0.7f - share * 4.6f * kPi;
    const float radius = 0.062f * glm::pow(1 - share, 1.15f);
    return Vec3(-0.625f + radius * glm::cos(angle), -0.015f + radius * glm::sin(angle), -0.02f - 0.03f * share);
  });
  parts.Add(Tube(snail, {{0, 0.022f}, {0.5f, 0.016f}, {1, 0.011f}}).Material("Snail"));
  // The third number is a tilt in degrees, not a depth; both loops lie at z = -0.02. Each ring is
  // turned to face the view and stretched into an oval before it is tilted, since stretching
  // afterwards would skew it.
  for (const Vec3 loop : {Vec3(-0.59f, 0.125f, -20), Vec3(-0.64f, 0.115f, 35)}) {
    parts.Add(Torus(0.034f, 0.009f)
                  .Rotate(90, 0, 0)
                  .Scale({0.75f, 1.35f, 1})
                  .Rotate(0, 0, loop.z)
                  .Move({loop.x, loop.y, -0.02f})
                  .Material("Snail"));
  }
  return parts.Add(Ellipsoid({0.036f, 0.03f, 0.02f}).Move({-0.595f, 0.062f, -0.02f}).Material("Snail"));
}

Mesh WaxPiece(Dice& dice, float radius) {
  const int seed = dice.Below(1000);
  const Color color = Mix(Rgb(0xffd23e), Rgb(0xdd8612), dice.Between(0, 1));
  // The unit sphere is dented before it is scaled, so small pieces are as lumpy as large ones.
  return Sphere(1, 10)
      .Deform([seed](Vec3 point) { return point * (1 + 0.24f * Noise(point * 1.3f, seed)); })
      .Scale(radius)
      .Tint(color)
      .Material("Wax");
}

/// Lumps that cling to the walls, and a plug before the eardrum. Each is a group of pieces.
void AddWax(Node& container) {
  struct Lump {
    Vec2 middle;
    Vec2 radii;
    int pieces;
  };
  constexpr Lump kLumps[] = {{{-0.145f, -0.062f}, {0.04f, 0.014f}, 16},
                             {{-0.17f, 0.06f}, {0.045f, 0.016f}, 18},
                             {{-0.245f, -0.048f}, {0.045f, 0.024f}, 24},
                             {{-0.27f, 0.056f}, {0.035f, 0.018f}, 16},
                             {{-0.338f, 0}, {0.028f, 0.066f}, 38}};
  // A fixed seed gives the same wax on every build. All pieces draw from this one sequence, so an
  // added draw or piece changes those that come after it.
  Dice dice(11);
  for (const Lump& lump : kLumps) {
    // The number is the count of children so far, so names start at Lump0 only if the container is
    // empty.
    Node& group = container.Add(fmt::format("Lump{}", container.children.size()));
    for (int piece = 0; piece < lump.pieces; ++piece) {
      // Steps of 2.4 radians, close to the golden angle, keep pieces from lining up, and the
      // square root spreads them evenly over the ellipse. The half keeps the reach between 0 and
      // 1: for 16 pieces it runs from 0.18 to 0.98.
      const float angle = 2.4f * static_cast<float>(piece);
      const float reach = glm::sqrt((static_cast<float>(piece) + 0.5f) / static_cast<float>(lump.pieces));
      const Vec2 place = lump.middle + lump.radii * reach * Vec2(glm::cos(angle), glm::sin(angle));
      // Each piece is a node of its own and can be moved or removed singly. The group stays at the
      // origin, so places are in the container's space.
      group.Add(fmt::format("{}Piece{}", group.name, piece), WaxPiece(dice, dice.Between(0.013f, 0.022f)))
          .At({place, dice.Between(0, 0.03f)});
    }
  }
}

Model EarSection() {
  // These names must match those given to the parts. Wax is used only by the nodes added below,
  // which stay out of the merged mesh.
  Model model("Head", Merge({Skin(), Tissue(), InnerEar()}),
              {{"Skin", kSkinTones[0], Shading::Skin, 0.52f},
               Matte("Tissue").Textured(TissuePicture()),
               Glossy("Eardrum", Rgb(0xff4f6e)),
               Plastic("Bone", Rgb(0xfffaf0)),
               Glossy("Snail", Rgb(0xb48cf5)),
               Glossy("Wax")});
  AddWax(model.Add("WaxContainer"));
  return model;
}

Image Background() {
  return Image(256, 384, [](Vec2 uv) {
    // 7 by 10.5 cells have the proportions of 256 by 384 pixels, which keeps the bubbles round.
    const NoiseCell bubble = CellAt(uv * Vec2(7, 10.5f), 5);
    const float size = 0.12f + 0.2f * bubble.pick;
    return Lighter(Mix(Rgb(0xc9f3ea), Rgb(0x9fd8f2), uv.y), 0.3f * Smooth(size + 0.04f, size, bubble.distance));
  });
}

}  // namespace

void AddEarSection(Workshop& workshop) {
  workshop.Add("Models/Grooming/EarSection", EarSection);
  workshop.Add("Grooming/EarBackground", Background);
}

}  // namespace art
