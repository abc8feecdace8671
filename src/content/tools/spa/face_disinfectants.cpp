/*
 * Builds the two disinfectants for the face, a spray and a brush, which differ in tool class,
 * model and pose. Both go through AddFaceDisinfectant, which equips them like the face mask tool
 * and lets them paint the same sheet. The sheet and its material come from FitSheet, so that has
 * to have run for a customer before the colour is set here.
 */
#include "character/character_controls.h"
#include "content/tools/painting_builder.h"
#include "content/tools/skin/face_stage.h"
#include "content/tools/spa/spa_tools.h"
#include "engine/assets/resources.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/sequenced_procedure.h"
#include "tools/care/disinfectant_face_spray.h"

namespace salon {
namespace {

/// From the spot that the spray lands on.
constexpr Vec3 kNozzle{0.24f, -0.14f, -0.25f};

/// Returns the tool's model.
template <class Tool>
Ref<Node> AddFaceDisinfectant(const ToolScene& scene, std::string_view model_path) {
  const Step step =
      AddStep<DisinfectantProdedure>(scene, ToolType::Tool13_DisinfectantSpray, "Disinfectant", kFaceMaskView);
  const Ref<Tool> tool = step.AddTool<Tool>("FaceDisinfectant", kFaceMaskPlaces);
  EquipFacePainter(scene, *tool);
  // Both tools get the mist, the brush too, and it starts at kNozzle whatever the pose of the
  // model.
  tool->m_SprayParticles = AddSprayMist(tool->m_Tool, kNozzle);

  const Ref<Node> model = AddToolModel(tool->m_Tool, model_path);
  const Ref<MeshRenderer> renderer = model->GetInChildren<MeshRenderer>();
  tool->ToolMaterials = renderer->OwnMaterials();
  for (const MaterialPtr& material : tool->ToolMaterials) material->SetBlend(Blend::Alpha).SetAlwaysWritesDepth(true);

  // The liquid is a clear film, where the face mask would put its cream.
  scene.art->FaceSprayMask = LoadTexture("SkinCare/MaskOcean");
  scene.FitCustomers(
      [](CharacterControls& customer) { customer.faceMaskMaterial->SetColor(WithAlpha(kWhite, 0.42f)); });
  return model;
}

}  // namespace

void BuildDisinfectantFaceSpray(const ToolScene& scene) {
  // The bottle is moved out to the nozzle, where the mist begins.
  AddFaceDisinfectant<DisinfectantFaceSpray>(scene, "Models/Spa/SprayClassic")->At(kNozzle)->Turned({0, 14, -10});
}

void BuildDisinfectantFaceBrush(const ToolScene& scene) {
  // The brush is turned but not moved, so its model's origin stays on the spot being painted.
  AddFaceDisinfectant<DisinfectantFaceBrush>(scene, "Models/Spa/FaceBrush")->Turned({24, 0, 38});
}

}  // namespace salon
