// The leg that the leg and nail tools work on, and the plain nail.

#include "kit/anatomy.h"
#include "kit/uv.h"
#include "kit/workshop.h"
#include "leg/leg_shape.h"
#include "leg/nail_shape.h"
#include "people/skin_tones.h"

namespace art {
namespace {

// About a ninth of the visible skin's triangles.
constexpr int kColliderTriangles = 2500;

Image BareNail() {
  return Image(512, 512, [](Vec2 uv) { return WithAlpha(BareNailColor(NailGround(uv)), kBareNailAlpha); });
}

Material NailMaterial() { return Glossy("Nail").Textured({"Textures/Leg/BareNail", BareNail()}); }

Model Nail() { return {"Nail", NailPlate(6), {NailMaterial()}}; }

Color LegBlush(Vec3 point) {
  const float knee = Bell(point, kWorkingKnee + Vec3(0, 0.005f, 0.04f), Vec3(0.032f));
  return FootBlush(point) * Mix(kWhite, Rgb(0xffe0dc), 0.8f * knee);
}

Model Leg() {
  Model model({{.name = "Leg", .color = kSkinTones[0], .shading = Shading::Skin, .roughness = 0.38f},
               Matte("LegHair", Rgb(0x5c3f30)),
               NailMaterial()});
  Mesh skin = WorkingLegMesh(kLegTriangles);
  ShadeClefts(skin, WorkingLeg(), 0.006f, 0.2f).Tint(LegBlush);
  // The light comes from the camera, which would leave the leg flat: its flanks are shaded by hand.
  for (size_t i = 0; i < skin.VertexCount(); ++i) {
    // Darkens by 0.14 at most. The shade fades out between z = 0.07 and 0.125, so the tips of the
    // longer toes keep their colour.
    const float strength = 0.14f * Smooth(0.125f, 0.07f, skin.positions[i].z);
    skin.colors[i] = Darker(skin.colors[i], strength * Smooth(0.15f, 1, glm::abs(skin.normals[i].x)));
  }
  model.Add("Leg", skin.Material("Leg"));

  // Uses the same `LegUv` as the visible skin, so a point on the collider has matching picture
  // coordinates. The negative inflation draws it in by 0.8 mm.
  Mesh coarse = WorkingLeg().ToMesh(kColliderTriangles, 0.003f);
  model.Add("LegCollider", SplitUvSeam(MapUvs(coarse, LegUv)).Inflate(-0.0008f).Material("Leg"));
  // Needs the skin's mesh, since a hair is rooted where a ray from this line meets it.
  model.Add("LegHair", LegHair(skin, kAnkletCenter, glm::mix(kAnkle, kWorkingKnee, 0.88f), 200).Material("LegHair"));

  // Two sets of anchors share the same seats: these carry no mesh, while those under "BareNails"
  // are given plates below.
  AddNailAnchors(model.root, "NailAnchor");
  Node& bare_nails = model.Add("BareNails");
  AddNailAnchors(bare_nails, "BareNail");
  // The numbers start at the big toe, whose seat has the largest scale, so its plate is made with
  // 12 instead of 6.
  for (Node& nail : bare_nails.children) nail.mesh = NailPlate(nail.name == "BareNail1" ? 12 : 6).Material("Nail");

  model.Add("Anklet").At(kAnkletCenter).Turned(-12, 0, 0);
  model.Add("ToeRing").At(kToeRingCenter).Turned(90, 0, 0);
  model.Add("Knee").At(kWorkingKnee);
  // Casting back from in front of the shin, and down from above the instep, keeps both anchors on
  // the surface when the slices change.
  model.Add("Shin").At(WorkingLeg().Hit({0.007f, 0.24f, 0.2f}, -kForward));
  model.Add("Instep").At(WorkingLeg().Hit({0, 0.2f, 0.06f}, -kUp));
  return model;
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  art::Workshop workshop;
  workshop.Add("Models/Leg/WorkingLeg", art::Leg);
  workshop.Add("Models/Leg/Nail", art::Nail);
  return workshop.Run(argc, argv);
}
