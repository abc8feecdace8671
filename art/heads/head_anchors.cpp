/*
 * Places the empty nodes on a look's head. Spots are found in the skull's space, on the face by
 * Skull::Front and on the ear through EarPlacement, and are described for the +x side, which is
 * the right. Mirroring gives the left ones, and AddSpot alone converts to bone space, so a spot
 * must not be converted earlier.
 */
#include "heads/head_anchors.h"

#include "heads/face_parts.h"
#include "heads/face_plan.h"

namespace art {
namespace {

struct Spot {
  Vec3 position;
  Vec3 outward;

  Spot Mirrored() const { return {position * Vec3(-1, 1, 1), outward * Vec3(-1, 1, 1)}; }
};

// The 1 lets the ear's placement shift the point, while the 0 keeps that shift out of the
// direction.
Spot OnEar(Vec3 point) { return {EarPlacement() * Vec4(point, 1), EarPlacement() * Vec4(kForward, 0)}; }

void AddSpot(Node& parent, const std::string& name, const Spot& spot) {
  parent.Add(name).At(ToBoneSpace(spot.position)).Turned(LookRotation(spot.outward));
}

void AddGroup(Node& parent, const std::string& name, const std::vector<Spot>& spots) {
  Node& group = parent.Add(name);
  // Numbers start at 0 and follow the list, so reordering spots renames their nodes.
  for (size_t i = 0; i < spots.size(); ++i) AddSpot(group, name + std::to_string(i), spots[i]);
}

// The list is taken by value and mirrored in place, so LeftEar2 is the mirror image of RightEar2.
void AddPairOfGroups(Node& parent, const std::string& name, std::vector<Spot> right) {
  AddGroup(parent, "Right" + name, right);
  for (Spot& spot : right) spot = spot.Mirrored();
  AddGroup(parent, "Left" + name, right);
}

}  // namespace

void AddHeadAnchors(Model& head, const Skull& skull) {
  const auto on_face = [&skull](Vec2 place) {
    const Vec3 point = skull.Front(place);
    return Spot{point, skull.NormalAt(point)};
  };
  // Serves twice: as the Lobe anchors and as number 2 of the ear piercings.
  const Spot lobe = OnEar({0.052f, -0.175f, 0.034f});

  Node& anchors = head.Add("Anchors");
  const std::pair<std::string, Spot> pairs[] = {{"Ear", OnEar({0.04f, 0, 0})},
                                                {"Lobe", lobe},
                                                {"Eye", on_face((kInnerEyeCorner + kOuterEyeCorner) / 2.f)},
                                                {"Brow", on_face(BrowLine(0.5f))},
                                                {"Cheek", on_face({0.45f, -0.4f})}};
  for (const auto& [name, spot] : pairs) {
    AddSpot(anchors, name + "L", spot.Mirrored());
    AddSpot(anchors, name + "R", spot);
  }
  const std::pair<std::string, float> middles[] = {{"Forehead", 0.48f},  {"NoseBridge", -0.2f}, {"NoseTip", kNoseTipY},
                                                   {"Philtrum", -0.48f}, {"Lips", kMouthY},     {"Chin", -0.85f}};
  // These face straight ahead instead of along the skin's normal, so the slope of nose or chin
  // does not tilt what hangs there.
  for (const auto& [name, y] : middles) AddSpot(anchors, name, {skull.Front({0, y}), kForward});
  AddSpot(anchors, "Crown", {skull.Exit({}, kUp), kUp});

  Node& piercings = head.Add("PiercingSpots");
  AddPairOfGroups(
      piercings, "Ear",
      {OnEar({0.15f, 0.25f, 0.064f}), OnEar({0.232f, 0.04f, 0.052f}), lobe, OnEar({0.155f, -0.09f, 0.035f})});
  const auto over_brow = [&](float along) { return on_face(BrowLine(along) + Vec2(0, 0.065f)); };
  AddPairOfGroups(piercings, "Eyebrow", {over_brow(0.25f), over_brow(0.55f), over_brow(0.85f)});
  // Moves out with the nose: a width of 1.5 puts it at x 0.147 instead of 0.098.
  const Spot wing = on_face({0.098f * skull.Look().nose_width, kNoseTipY - 0.012f});
  AddGroup(piercings, "Nose", {wing, on_face({0, kNoseTipY - 0.052f}), wing.Mirrored()});
  const Spot over_lip = on_face({0.19f, -0.495f});
  AddGroup(piercings, "UpperLip", {over_lip, on_face({0, -0.49f}), over_lip.Mirrored()});
}

}  // namespace art
