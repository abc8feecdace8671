#include "heads/face_highlights.h"

#include "heads/face_plan.h"
#include "heads/skull.h"
#include "kit/uv.h"

namespace art {
namespace {

/// A part of the face in the front view, in head units.
struct Oval {
  std::string name;
  Vec2 center;
  Vec2 radii;
};

const Oval kOvals[] = {
    {"Jaw", {0, -0.835f}, {0.24f, 0.125f}},      {"Nose", {0, -0.3f}, {0.19f, 0.17f}},
    {"LeftCheek", {-0.46f, -0.45f}, Vec2(0.2f)}, {"RightCheek", {0.46f, -0.45f}, Vec2(0.2f)},
    {"Mouth", {0, kMouthY}, {0.28f, 0.14f}},
};

Vec3 InHeadUnits(Vec3 point) { return (point - kHeadOrigin) / kMetresPerHeadUnit; }

/// The skin under an oval, which fills its picture.
Mesh Patch(Mesh skin, const Oval& oval) {
  // Whole triangles are kept or dropped, so some beyond the edge must stay.
  constexpr float kMargin = 1.45f;
  const auto in_oval = [&](Vec3 point) { return (Vec2(InHeadUnits(point)) - oval.center) / oval.radii; };
  skin.KeepWhere([&](Vec3 point) { return InHeadUnits(point).z > 0.1f && glm::length(in_oval(point)) < kMargin; });
  MapUvs(skin, [&](Vec3 point) { return 0.5f + 0.5f * in_oval(point); });
  return skin.Material(oval.name);
}

}  // namespace

Model FaceHighlights(const HeadLook& look, const Mesh& face) {
  // Far enough forward for a check mark to clear the nose and the hair.
  constexpr float kMarkerLead = 0.5f;
  Mesh skin = face;
  skin.colors.clear();
  std::erase_if(skin.sub_meshes, [](const SubMesh& part) { return !part.material.ends_with("MakeUp"); });

  Model model;
  Mesh& patches = model.Add("HighlightFace").mesh;
  Node& markers = model.Add("Markers");
  const Skull skull(look);
  for (const Oval& oval : kOvals) {
    patches.Add(Patch(skin, oval));
    model.materials.push_back(Unlit(oval.name));
    markers.Add(oval.name).At(ToBoneSpace(skull.Front(oval.center) + kForward * kMarkerLead));
  }
  return model;
}

}  // namespace art
