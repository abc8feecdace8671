#include "content/tools/grooming/grooming_parts.h"

#include "character/character_controls.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/layers.h"
#include "foundation/tags.h"

namespace salon {

ToolPlaces PlacesBeforeFace(const ToolView& view, Vec2 start, float z, Vec3 aim) {
  // So far off that the tool points the same way wherever it is.
  constexpr float kLookDistance = 40;
  const auto at = [&](Vec2 offset) { return WithZ(view.focus + Vec3{offset * view.size, 0}, z); };
  return {.start = at(start),
          .reach = {at({-0.54f, -0.7f}), at({0.54f, 0.6f})},
          .away = at({1.2f, -0.9f}),
          .look = view.focus + aim * kLookDistance};
}

void ParkAtAwayPoint(HandTool& tool, Vec2 parked) {
  tool.m_Tool->SetParent(tool.Owner()->AddChild("Parking")->At(tool.m_AwayPoint->Position() - Vec3{parked, 0}));
}

Ref<Node> AddModelPivot(HandTool& tool, float lift) {
  return tool.m_ToolModel = tool.m_Tool->AddChild("Pivot")->At(-kForward * lift);
}

Ref<Node> AddHeldModel(HandTool& tool, std::string_view name, float length, float lift) {
  const std::string path = fmt::format("Models/Grooming/{}", name);
  tool.m_SkinMaterial = LoadModel(path)->MaterialNamed("Shell");
  return AddToolModel(AddModelPivot(tool, lift), path)->Turned({-90, 0, 0})->Scaled(length);
}

void AddGiftSkins(const ToolScene& scene, HandTool& tool, std::string title, const std::string& model) {
  AddTextureSkins(scene, tool,
                  {.name = std::move(title),
                   .model = "Models/Grooming/" + model,
                   .material = "Shell",
                   .textures = "Grooming/" + model,
                   .icons = "Icons/Grooming/" + model});
}

void FitTweezer(const ToolScene& scene, Tweezer& tool, float radius, float depth) {
  tool.m_Tool->Add<Body>();
  tool.m_Tool->AddChild("Trigger")
      ->OnLayer(layers::kIgnoreRaycast)
      ->Add<CapsuleCollider>(radius, 2 * depth, 2)
      ->trigger = true;

  const float view = tool.ToolCameraControls.NormalZoom;
  tool.m_HairTweezParticle = AddParticles(scene.tools, "PluckedHair",
                                          {.direction = {0.45f, 1, 0},
                                           .cone = 14,
                                           .speed = 1.1f * view,
                                           .gravity = Vec3{0, -3.2f, -1} * view,
                                           .lifetime = 1,
                                           .size = 0.19f * view,
                                           .rotation = {-30, 30},
                                           .spin = {-330, -200},
                                           .texture = LoadTexture("Grooming/PluckedHair"),
                                           .on_top = true});
}

void FitFaceTweezer(const ToolScene& scene, Tweezer& tool, float length, float depth) {
  ParkAtAwayPoint(tool, {0, 0});
  FitTweezer(scene, tool, 0.045f * length, depth);
  tool.m_TweezerModel = AddHeldModel(tool, "Tweezers", length, 0.15f)->GetInChildren<SkinnedMeshRenderer>();
  tool.ToolUnlockID = kTweezerSkins;
  AddGoldenTrail(tool, tool.m_Tool);
}

Ref<Node> AddHairTemplate(Ref<Node> shelf, std::string_view kind, int shape) {
  const Ref<Node> hair = AddModelPart(shelf, kHairsModel, fmt::format("{}{}", kind, shape));
  MakeTouchable(hair, tags::kEyebrowTweezer);
  return hair;
}

void MakeTouchable(Ref<Node> node, std::string_view tag) {
  node->Tagged(tag)->OnLayer(layers::kDefault)->Add<MeshCollider>(node->Get<MeshRenderer>()->mesh);
}

Color BrowColor(const CharacterControls& customer) {
  return Lerp(customer.EyebrowMaterials.at(0)->GetColor(), Rgb(0x22140f), 0.25f);
}

}  // namespace salon
