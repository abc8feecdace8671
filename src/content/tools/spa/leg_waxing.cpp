#include "character/character_controls.h"
#include "content/tools/painting_builder.h"
#include "content/tools/spa/leg_stage.h"
#include "content/tools/spa/spa_tools.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/tags.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "meta/skin_option.h"
#include "tools/care/waxing.h"

namespace salon {
namespace {

constexpr char kSheets[] = "Models/Spa/WaxSheets";
constexpr float kToolZ = -4.45f;
/// The sheet's picture is three times as long as it is wide, so a round stamp is that much wider in the mask.
constexpr StampStyle kStamp{.size = 0.125f, .stretch = 2.9f, .grow_seconds = 0.5f, .relief_alpha = 0.75f};

OptionModel AddApplicator(const ToolScene& scene, const MaterialPtr& wax, const std::string& name, bool video = false) {
  const std::string model = "Models/Spa/Wax" + name;
  const Ref<Node> root = scene.shelf->AddChild("Wax" + name);
  const Ref<SkinOption> skin = root->Add<SkinOption>();
  skin->ToolTransform = root->AddChild("Tilt")->Turned(Waxing::kBrushUp);
  skin->WaxTipColor = LoadModel(model)->MaterialNamed("Wax")->GetColor();
  skin->WaxTexture = LoadTexture("Spa/Wax" + name);

  // At rest the handle points to the player's right hand.
  const Quat held = Euler(24, 0, 0) * Euler(0, 0, 38);
  AddToolModel(skin->ToolTransform, model)->SetLocalRotation(glm::inverse(Euler(Waxing::kBrushUp)) * held);
  ReplaceMaterial(root, "Wax", wax);
  return {root, "Icons/Spa/Wax" + name, name, video};
}

/// It starts at the wax's upper end, and goes down to the left.
Ref<Node> AddPeelHand(Ref<Node> parent) {
  constexpr float kSlant = -26.5f;
  constexpr float kStrokeScale = 0.75f;
  constexpr float kHandWidth = 0.55f;
  const Ref<Node> track = parent->AddChild("HandTrack")->At(InView(kShinView, {0.25f, 0.95f}, kToolZ - 1));
  return AddHintHand(track->Turned({kShinView.angles.x, 0, kSlant})->Scaled(kStrokeScale), kHandWidth);
}

MaterialPtr WaxMaterial() {
  const MaterialPtr wax = Material::Create("LegWax");
  wax->SetSurface("wax").SetBlend(Blend::Alpha).SetDoubleSided(true).SetAlwaysWritesDepth(true);
  wax->SetTexture("_Markings", LoadTexture("Spa/WaxMarkings"));
  return wax;
}

void FitWax(CharacterControls& customer) {
  customer.legWaxMaterial = WaxMaterial();
  for (const int position : {0, 1}) {
    const Ref<Node> burn = AddModelPart(customer.m_dummyLeg, kSheets, fmt::format("Burn{}", position))->Hidden();
    burn->Get<MeshRenderer>()->sorting_order = -1;
    customer.legBurnGO.push_back(burn);

    const Ref<Node> sheet = AddModelPart(customer.m_dummyLeg, kSheets, fmt::format("Wax{}", position))->Hidden();
    const Ref<MeshRenderer> renderer = sheet->Get<MeshRenderer>();
    renderer->SetMaterial(customer.legWaxMaterial);
    sheet->Tagged(tags::kLegWax)->Add<MeshCollider>(renderer->mesh);
    // The fold is aslant, so that the upper right corner comes first and the flap follows the finger.
    static_cast<Fold&>(*sheet->Add<BendModifier>()) = {
        .toward = {-0.2f, 0, -1}, .lift = kUp, .radius = 0.011f, .angle = 152};
    customer.legWax.push_back(sheet);
  }
}

}  // namespace

void BuildLegWaxing(const ToolScene& scene) {
  const Step step = AddStep(scene, ToolType::Tool19_LegWaxing, "LegWaxing", kWideShinView);
  const Ref<Waxing> tool =
      step.AddTool<Waxing>("Waxing", PlacesInView(kShinView, {0.42f, 0.6f}, {{-0.85f, -1.6f}, {0.75f, 1.6f}}, kToolZ));
  // In the wide view the applicator keeps up with the finger only at a gain above the usual 3.
  tool->_toolMovementMultiplier = 4;
  const Ref<Node> tip = tool->m_Tool->AddChild("Tip");
  tool->m_Stroke.style = {.tag = tags::kLegWax, .ray_length = 500};
  tool->m_Stroke.rig =
      AddMaskRig(*tool, {.pool = scene.game->m_nailPolishBurshObjectPool, .stamp = kStamp, .flat = kBlack});
  tool->m_Stroke.tip = tip;
  tool->Circle = AddAimRing(tip, 0.46f);
  tool->hand = AddPeelHand(tool->Owner());
  tool->m_WaxHapticsController = tool->Owner()->Add<WaxHapticsController>();
  tool->m_LegBurnMaterial = LoadModel(kSheets)->MaterialNamed("Burn");
  tool->m_LegBurnMaterial->SetShading(Shading::Skin);

  const MaterialPtr wax = tool->_waxTipMaterial = LoadModel("Models/Spa/WaxClassic")->MaterialNamed("Wax")->Copy();
  AddSkinCards(
      *tool, tool->m_Tool, "PICK A WAX",
      {AddApplicator(scene, wax, "Classic"), AddApplicator(scene, wax, "Rose"), AddApplicator(scene, wax, "Honey"),
       AddApplicator(scene, wax, "Aloe"), AddApplicator(scene, wax, "Galaxy", true)});
  tool->_tool = tool->m_ToolSkin->Get<SkinOption>()->ToolTransform;

  scene.art->LegWax.assign(2, LoadTexture("Spa/WaxArea"));
  scene.FitCustomers({ToolType::Tool19_LegWaxing}, FitWax);
}

}  // namespace salon
