#include "character/character_beard.h"
#include "character/character_eyebrow.h"
#include "character/male_character_controls.h"
#include "content/shown_while.h"
#include "content/tools/grooming/grooming_parts.h"
#include "content/tools/grooming/grooming_tools.h"
#include "core/game_manager.h"
#include "engine/assets/model.h"
#include "engine/assets/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/layers.h"
#include "foundation/transform_extensions.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/view_transform_data.h"
#include "gameplay/eyebrow_levels_refs.h"

#include "gameplay/sequenced_procedure.h"
#include "tools/care/beard_trimmer.h"
#include "tools/care/eyebrow_trimmer.h"
#include "tools/care/eyebrow_tweezer.h"

namespace salon {
namespace {

/// A woman's left brow, and a man's face.
constexpr ToolView kBrowView{.focus = {-0.23f, -1.42f, -0.5f}, .size = 0.76f, .angles = {0, 0, 0}};
constexpr ToolView kShavingView{.focus = {0, -2.05f, -0.5f}, .size = 1.85f, .angles = {0, 0, 0}};

/// A box round the tool that reaches the skin however far behind it that is.
Ref<Node> AddCuttingBody(Ref<Node> parent, std::string name, Vec2 size, bool trigger) {
  constexpr float kDepth = 5;
  const Ref<Node> body = parent->AddChild(std::move(name));
  body->Add<Body>();
  body->Add<BoxCollider>(Vec3{size, kDepth})->trigger = trigger;
  return body;
}

/// `cut` is the size of the head, and `core` that of the part which harms the wanted shape.
void AddCuttingHead(Trimmer& tool, Vec2 cut, Vec2 core) {
  ParkAtAwayPoint(tool);
  tool.m_Colliders = tool.m_Tool->AddChild("Colliders")->OnLayer(layers::kIgnoreRaycast);
  tool.rb_ExtraHair = AddCuttingBody(tool.m_Colliders, "ExtraHair", cut, true);
  tool.rb_FinalHair = AddCuttingBody(tool.m_Colliders, "FinalHair", core, true);
  tool.rb_CuttingMargin = AddCuttingBody(tool.m_Colliders, "Margin", core * 1.6f, false);
}

void AddBrowStyles(const ToolScene& scene) {
  constexpr int kStyles = 4;
  constexpr int kWholeBrows = 2;
  for (int style = 0; style < kStyles; ++style) {
    const std::string path = fmt::format("Models/Grooming/Brows{}", style);
    const Ref<Node> wanted = AddModelPart(scene.shelf, path, "Final")->OnLayer(layers::kDefault);
    for (int i = 0; i < kWholeBrows; ++i) wanted->Child(i)->Get<Renderer>()->sorting_order = -1;
    for (int i = kWholeBrows; i < wanted->ChildCount(); ++i) MakeTouchable(wanted->Child(i), tags::kEyebrowFinal);
    const Ref<Node> raw = AddModelPart(scene.shelf, path, "Raw");
    for (const Ref<Node>& hair : raw->Children()) MakeTouchable(hair, tags::kEyebrowExtraHair);
    scene.art->FinalEyebrows.push_back(wanted);
    scene.art->RawEyebrows.push_back(raw);
  }
}

void BuildEyebrowTweezer(const ToolScene& scene, const Step& step) {
  const Ref<EyebrowTweezer> tool = step.AddTool<EyebrowTweezer>(
      "EyebrowTweezer", PlacesBeforeFace(step.view, {0.1f, -0.27f}, -1.1f, {-0.5f, 0.75f, 0.4f}),
      TrimmerProcedure::kEyebrowTweezer);
  FitFaceTweezer(scene, *tool, 0.62f, 1.2f);

  std::vector<Ref<Node>> strays;
  strays.reserve(kHairShapes);
  for (int shape = 0; shape < kHairShapes; ++shape) strays.push_back(AddHairTemplate(scene.shelf, "Stray", shape));
  scene.FitCustomers([strays](CharacterControls& customer) {
    customer.m_Eyebrows->m_TweezerEyebrowPrefabs = strays;
    customer.m_Eyebrows->m_StrayLift = 0.07f;
    customer.m_Eyebrows->m_TweezerEyebrowMaterial = LoadModel(kHairsModel)->MaterialNamed("Hair");
  });
}

void BuildEyebrowTrimmer(const ToolScene& scene, const Step& step) {
  // It moves at the depth of the brow, for her anger grows with the difference. A VIP does not lean her head back.
  constexpr float kToolZ = -0.4f;
  constexpr float kVipToolZ = -0.58f;
  const Ref<EyebrowTrimmer> tool = step.AddTool<EyebrowTrimmer>(
      "EyebrowTrimmer", PlacesBeforeFace(step.view, {0.12f, -0.25f}, kToolZ, {-0.3f, 0.9f, 0.35f}),
      TrimmerProcedure::kEyebrowTrimmer);
  AddCuttingHead(*tool, {0.075f, 0.042f}, {0.025f, 0.008f});
  AddHeldModel(*tool, "BrowTrimmer", 0.7f, 0.25f);
  AddGiftSkins(scene, *tool, "TRIMMER", "BrowTrimmer");
  ShowWhile(step.panel->Find("Anger"), [tool] { return tool->Owner()->ActiveSelf(); });
  tool->m_EyebrowParticle = AddParticles(scene.tools, "Clippings",
                                         {.radius = 0.015f,
                                          .speed = {0.15f, 0.45f},
                                          .gravity = {0, -1.6f, 0},
                                          .lifetime = {0.6f, 0.9f},
                                          .size = {0.04f, 0.07f},
                                          .rotation = {0, 360},
                                          .spin = {-300, 300},
                                          .texture = LoadTexture("Grooming/Clipping"),
                                          .on_top = true});
  tool->m_EyebrowParticle->Owner()->SetLayer(layers::kEyebrowParticle);

  AddBrowStyles(scene);
  scene.FitCustomers([tool](CharacterControls& customer) {
    SetPositionZ(tool->m_StartPoint, customer.isVIPCharacter ? kVipToolZ : kToolZ);
    const MaterialPtr brow = LoadModel("Models/Grooming/Brows0")->MaterialNamed("Brow")->Copy();
    brow->SetColor(tool->m_EyebrowParticle->start_color = BrowColor(customer));
    customer.m_Eyebrows->m_ExtraEyebrowMaterial = brow;
  });
}

/// The model holds a triangle for each hair: see art/grooming/beards.cpp.
std::shared_ptr<BeardStyleRefs> BeardStylesOf(std::string_view head) {
  const auto styles = std::make_shared<BeardStyleRefs>();
  for (const Model::Part& style : LoadModel(fmt::format("Models/Grooming/Beards/{}", head))->parts) {
    const Mesh& roots = *style.mesh;
    std::vector<BeardHair>& hairs = styles->m_TrimmerStyles.emplace_back().m_Hairs;
    for (int root = 0; root < roots.VertexCount(); root += 3) {
      const float length = roots.Uvs()[root].x;
      hairs.push_back({.position = roots.Positions()[root],
                       .normal = roots.Normals()[root] * Vec3{-1, 1, -1},
                       .diameter = std::min(length + 0.15f, 1.2f),
                       .length = length});
    }
  }
  return styles;
}

std::vector<Ref<Node>> AddTuftTemplates(Ref<Node> shelf) {
  constexpr char kPath[] = "Models/Grooming/BeardTufts";
  constexpr std::string_view kFar = "Far";
  const std::shared_ptr<const Model> model = LoadModel(kPath);
  std::vector<Ref<Node>> tufts;
  for (const Model::Part& part : model->parts) {
    if (part.name.ends_with(kFar)) continue;
    const Ref<Node> hair = shelf->AddChild("BeardHair")->OnLayer(layers::kDefault);
    const Ref<BeardHairMono> mono = hair->Add<BeardHairMono>();
    const auto far = std::ranges::find(model->parts, part.name + std::string(kFar), &Model::Part::name);
    if (far != model->parts.end()) mono->farMesh = far->mesh;
    AddModelPart(hair, kPath, part.name)->Tagged(tags::kBeardExtraHair)->Add<BoxCollider>(Vec3{0.2f, 1, 0.2f});
    tufts.push_back(hair);
  }
  return tufts;
}

void BuildBeardTrimmer(const ToolScene& scene, const Step& step) {
  const Ref<BeardTrimmer> tool = step.AddTool<BeardTrimmer>(
      "BeardTrimmer", PlacesBeforeFace(step.view, {0.36f, -0.42f}, -1, {-0.15f, 0.95f, 0.25f}),
      TrimmerProcedure::kBeardTrimmer);
  AddCuttingHead(*tool, {0.27f, 0.05f}, {0.1f, 0.02f});
  tool->toolMaterials = AddHeldModel(*tool, "BeardTrimmer", 0.95f, 0.1f)->GetInChildren<MeshRenderer>()->materials;
  for (const MaterialPtr& material : tool->toolMaterials) {
    material->SetSurface("see_through").SetBlend(Blend::Alpha).SetAlwaysWritesDepth(true);
  }
  AddGoldenTrail(*tool, tool->m_Tool);

  scene.FitCustomers([tufts = AddTuftTemplates(scene.shelf)](CharacterControls& customer) {
    auto* const man = dynamic_cast<MaleCharacterControls*>(&customer);
    if (!man) return;
    const std::string& name = man->characterTransform->Name();
    man->m_Styles = BeardStylesOf(name.substr(0, name.find('_')));
    man->beardMat = tufts.front()->GetInChildren<MeshRenderer>()->SharedMaterial();
    man->m_Beard->m_BeardHairPrefabs = tufts;
    // As wide as it is long, like its model.
    man->m_Beard->m_Diameter = 30;
    man->m_Beard->m_Gravity = 0.66f;
  });
}

/// The step, which has just been added, has one camera preset: it is aimed anew for each customer.
void FrameMenForShaving(const ToolScene& scene) {
  const Ref<Node> preset = scene.game->cameraController->m_ToolInfos.back().m_RefTransform;
  scene.FitCustomers([preset, offset = preset->Position() - kBrowView.focus](CharacterControls& customer) {
    const ToolView& view = customer.gender == CharacterGender::Male ? kShavingView : kBrowView;
    preset->SetPosition(view.focus + offset);
    customer.toolViewTransforms.back()->OrthoSize = view.size;
  });
}

}  // namespace

void BuildTrimmerStep(const ToolScene& scene) {
  Step step = AddStep<TrimmerProcedure>(scene, ToolType::Tool0_Trimmer, "Trimmer", kBrowView);
  FrameMenForShaving(scene);
  BuildEyebrowTweezer(scene, step);
  BuildEyebrowTrimmer(scene, step);
  step.view = kShavingView;
  BuildBeardTrimmer(scene, step);
}

}  // namespace salon
