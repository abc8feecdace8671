/*
 * Holds the steps that the builders of face tools have in common: finding a head's files, and
 * making hint hands, strip templates and the places where strips go. A strip tool gets its
 * template first, which also fills its toolMaterials; the paper variant then builds on the first
 * of those materials. Places are hung on the head bone of a customer, apart from the tool.
 */
#include "content/tools/skin/face_stage.h"

#include "character/character_controls.h"
#include "character/character_face_skin.h"
#include "content/tools/finger_hint.h"
#include "content/tools/painting_builder.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/render/mesh_renderer.h"
#include "tools/care/peel_off_strip.h"

namespace salon {

// The name is read from the scene: the parent of the face renderer's node must be called what the
// model files are called. For "Mia" the face mask loads "Models/Heads/MiaSurfaces".
std::string HeadName(const CharacterControls& customer) {
  return customer.m_Face->m_FaceRenderer->Owner()->Parent()->Name();
}

Ref<Node> AddPullHand(Ref<Node> parent, Vec3 start) {
  constexpr float kSlant = 26.5f;
  constexpr float kStrokeScale = 0.28f;
  return AddHintHand(parent->AddChild("HandTrack")->At(start)->Turned({0, 0, kSlant})->Scaled(kStrokeScale), 0.5f);
}

void AddStripTemplate(const ToolScene& scene, PeelOffStrip& tool, std::string_view model) {
  tool.waxStripPrefab = AddToolModel(scene.shelf, model);
  const Ref<MeshRenderer> strip = tool.waxStripPrefab->GetInChildren<MeshRenderer>();
  // The loop variable is a reference, so each copy takes its material's place in the renderer.
  // Without the copies, the blend settings would change the materials that the model came with.
  for (MaterialPtr& material : strip->materials) {
    material = material->Copy();
    material->SetSurface("see_through").SetBlend(Blend::Alpha).SetAlwaysWritesDepth(true);
  }
  // Taken after the loop, so that the tool holds the copies that the strip is drawn with.
  tool.toolMaterials = strip->materials;
  // The fold is aslant, so that the lower left corner comes first and the flap follows the finger.
  static_cast<Fold&>(*strip->Owner()->Add<BendModifier>()) = {
      .toward = Euler(0, 0, -20) * kRight, .lift = kForward, .radius = 0.006f, .angle = 132};
}

void AddPaperTemplate(const ToolScene& scene, PeelOffStrip& tool, std::string_view model, std::string_view underside) {
  AddStripTemplate(scene, tool, model);
  tool.m_SkinMaterial = tool.toolMaterials.at(0);
  tool.m_SkinMaterial->SetSurface("strip").SetTexture("_Underside", LoadTexture(underside));
}

void AddStripHints(const Step& step, Ref<PeelOffStrip> strip) {
  using enum PeelOffStrip::Stage;
  AddIdleHint(step.panel, "DRAG INTO PLACE", [strip] { return strip->CurrentStage() == Placing; });
  AddIdleHint(step.panel, "PEEL TO THE RIGHT", [strip] { return strip->CurrentStage() == Peeling; });
}

StripPlace AddStripPlace(CharacterControls& customer, std::string_view model) {
  const Ref<Node> place = AddModel(customer.HeadBone, model);
  const Ref<Node> guide = place->Find("Guide")->Hidden();
  const Ref<MeshRenderer> line = guide->Get<MeshRenderer>();
  // The first place on a customer supplies the guide material and later places take it over, so
  // one change to it shows on all of her guides.
  if (!customer.WaxStripGuideMaterial) customer.WaxStripGuideMaterial = line->SharedMaterial();
  line->SetMaterial(customer.WaxStripGuideMaterial);
  line->sorting_order = -1;
  return {place->Find("Container"), guide};
}

}  // namespace salon
