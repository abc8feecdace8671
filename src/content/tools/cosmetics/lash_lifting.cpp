#include "character/character_controls.h"
#include "character/character_eyes_controls.h"
#include "character/character_face_skin.h"
#include "character/lifted_lashes.h"
#include "content/tools/cosmetics/cosmetic_tools.h"
#include "content/tools/cosmetics/eye_stage.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "foundation/layers.h"
#include "foundation/tags.h"
#include "tools/cosmetics/eyelash_lifting.h"

namespace salon {
namespace {

constexpr char kPadsModel[] = "Models/MakeUp/Pads";

Ref<Node> AddPad(const CharacterControls& customer, std::string_view part) {
  const Ref<Node> pad = AddModelPart(customer.HeadBone, kPadsModel, part)->Tagged(tags::kSiliconPad)->Hidden();
  pad->Add<MeshCollider>(pad->Get<MeshRenderer>()->mesh);
  return pad;
}

void AddLashes(CharacterControls& customer, EyelashLifting& tool) {
  // In metres. The comb snaps to the upper left of a layer's node, so the node lies that far off its lashes.
  constexpr Vec3 kSnapAllowance{-0.005f, -0.004f, 0};
  constexpr Vec3 kLayerSize{0.007f, 0.012f, 0.01f};
  const Ref<SkinnedMeshRenderer> face = customer.m_Face->m_FaceRenderer;
  const Ref<Node> model =
      AddModel(customer.HeadBone, "Models/MakeUp/Lashes/" + face->Owner()->Parent()->Name())->Hidden();
  const Ref<LiftedLashes> lashes = customer.m_Eyes->m_Lashes = model->Add<LiftedLashes>();
  lashes->m_Lashes = model->GetInChildren<SkinnedMeshRenderer>();
  lashes->m_Face = face;

  for (int i = 0; i < EyelashLifting::kLayerCount; ++i) {
    const Ref<Node> layer = model->Find(fmt::format("Layer{}", i))->OnLayer(layers::kIgnoreRaycast);
    layer->At(layer->LocalPosition() + kSnapAllowance)->Tagged(fmt::format("{}{}", tags::kEyelash, i + 1));
    tool.m_Layers[i] = layer->Add<BoxCollider>(kLayerSize);
    tool.m_Layers[i]->center = -kSnapAllowance;
  }
}

}  // namespace

void BuildLashLifting(const ToolScene& scene) {
  const ToolView view{.focus = kPresentedEye - Vec3{0.06f, 0.06f, 0}, .size = 0.8f, .held_size = 0.75f};
  const Step step = AddStep(scene, ToolType::Tool18_EyelashLifting, "EyelashLifting", view);
  const Ref<EyelashLifting> tool = step.AddTool<EyelashLifting>("LashLift", BrushPlaces(view));
  FitBrush(scene, *tool, {.stamp = {.size = 0.16f}});
  tool->m_Stroke.style.tag = tags::kSiliconPad;
  tool->m_MakeUpMaterial = LoadModel(kPadsModel)->MaterialNamed("Pad");
  tool->m_MakeUpMaterial->SetSurface("layered").SetColor("_FinalColour", Rgb(0xb4ffff, 0.88f));
  tool->m_DefaultUVTexture = LoadTexture("MakeUp/GlueTarget");
  tool->m_paintBlob = Sprite::Create(LoadTexture("MakeUp/GlueBlob"), 64);

  tool->m_tool1Model = AddHeldModel(tool->m_brushModel, "GlueBrush");
  UseBristlesOf(*tool, tool->m_tool1Model);
  // Its trigger runs along the line of sight, so it must not lean with the comb.
  tool->m_tool2Model = tool->m_Tool->AddChild("Comb")->Hidden();
  AddHeldModel(tool->m_tool2Model, "LashComb")->Turned({25, 0, -165});
  tool->m_tool2Model->Add<Body>();
  tool->m_tool2Model->Add<BoxCollider>(Vec3{0.03f, 0.04f, 1.6f})->trigger = true;

  scene.FitCustomers({ToolType::Tool18_EyelashLifting}, [tool](CharacterControls& customer) {
    customer.SiliconPadTopModel = AddPad(customer, "Top");
    customer.SiliconPadBottomModel = AddPad(customer, "Bottom");
    AddLashes(customer, *tool);
  });
}

}  // namespace salon
