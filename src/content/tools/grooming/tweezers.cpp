#include "character/character_controls.h"
#include "character/character_hair_tweezing.h"
#include "character/ear_hair_controls.h"
#include "content/character/customer_content.h"
#include "content/tools/finger_hint.h"
#include "content/tools/grooming/grooming_parts.h"
#include "content/tools/grooming/grooming_tools.h"
#include "content/tools/spa/leg_stage.h"
#include "engine/assets/model.h"
#include "foundation/tool_haptics.h"
#include "meta/skin_option.h"
#include "tools/care/ear_hair_tweezer.h"
#include "tools/care/hair_tweezer.h"

namespace salon {
namespace {

/// It holds the left ear and the right, each in its turn.
constexpr ToolView kEarView{.focus = {0.21f, -1.75f, -0.4f}, .size = 1.6f, .angles = {0, 0, 0}};
constexpr ToolView kToeView{.focus = kLegOrigin + Vec3{-0.04f, 0.3f, -1.2f}, .size = 0.8f, .angles = {66, 0, 0}};

/// Two boxes in the hollow of an ear, one above the other.
Ref<Node> AddEarSlots(const CharacterControls& customer, std::string_view ear) {
  constexpr Vec3 kHalfSize{0.0008f, 0.0015f, 0.0005f};
  const Ref<Node> slots = CustomerPart(customer, fmt::format("Anchors/{}", ear))->AddChild("HairSlots");
  for (const float y : {0.0045f, -0.0045f}) {
    const Ref<Node> slot = slots->AddChild("Slot")->At({0, y, 0.001f});
    slot->AddChild("From")->At(-kHalfSize);
    slot->AddChild("To")->At(kHalfSize);
  }
  return slots;
}

/// The tops of the toes and the skin just behind them, with no two roots close together.
std::vector<int> HairRootsOn(const Mesh& leg) {
  constexpr float kSpacing = 0.006f;
  std::vector<int> roots;
  for (int vertex = 0; vertex < leg.VertexCount(); ++vertex) {
    const Vec3 place = leg.Positions()[vertex];
    if (place.z < 0.078f || place.z > 0.108f || std::abs(place.x) > 0.03f || leg.Normals()[vertex].y < 0.85f) continue;
    const auto is_near = [&](int other) { return glm::distance(leg.Positions()[other], place) < kSpacing; };
    if (std::ranges::none_of(roots, is_near)) roots.push_back(vertex);
  }
  return roots;
}

std::shared_ptr<CharacterTweezerHairData> AddFootHairs(Ref<Node> shelf) {
  const auto data = std::make_shared<CharacterTweezerHairData>();
  for (int shape = 0; shape < kHairShapes; ++shape) {
    const Ref<Node> node = AddHairTemplate(shelf, "FootHair", shape);
    const Ref<CharacterTweezerHairModel> hair = node->Add<CharacterTweezerHairModel>();
    hair->HairTransform = node;
    hair->PickPoint = node->Find("PickPoint");
    hair->PickLookAtPoint = node->Find("PickLookAtPoint");
    hair->HairMeshRenderer = node->Get<SkinnedMeshRenderer>();
    data->m_TweezerHairPrefabs.push_back(hair);
  }
  return data;
}

OptionModel TweezerCard(Ref<Node> shelf, const std::string& name, bool video = false) {
  const Ref<Node> model = AddToolModel(shelf, "Models/Grooming/Tweezers" + name)->Turned({-90, 0, 0})->Scaled(0.62f);
  model->Add<SkinOption>()->ToolSkinnedMeshRenderer = model->GetInChildren<SkinnedMeshRenderer>();
  return {model, "Icons/Grooming/Tweezers" + name, name, video};
}

}  // namespace

void BuildEarHairTweezer(const ToolScene& scene) {
  const Step step = AddStep(scene, ToolType::Tool12_HairTweezer, "EarHairTweezer", kEarView);
  const Ref<EarHairTweezer> tool =
      step.AddTool<EarHairTweezer>("Tweezer", PlacesBeforeFace(kEarView, {0.1f, -0.42f}, -1.5f, {-0.25f, 0.9f, 0.35f}));
  // It does not reach the ear that is turned away.
  FitFaceTweezer(scene, *tool, 1, 1.5f);
  AddGiftSkins(scene, *tool, "TWEEZERS", "Tweezers");
  // The hairs are small, and the grip holds when the finger lifts: say both halves of the move.
  const auto working = [tool] { return !tool->ToolCompleted && !tool->IsFlyingAway(); };
  AddIdleHint(step.panel, "DRAG TO A HAIR", [tool, working] { return working() && !tool->HeldHair(); });
  AddIdleHint(step.panel, "PULL IT OUT", [tool, working] { return working() && tool->HeldHair(); });

  std::vector<Ref<Node>> hairs;
  for (int shape = 0; shape < kHairShapes; ++shape) {
    const float lean = 58 + 24 * static_cast<float>(shape);
    hairs.push_back(AddHairTemplate(scene.shelf, "EarHair", shape)->Turned({0, 0, lean}));
  }
  scene.FitCustomers([hairs](CharacterControls& customer) {
    EarHairControls& ears = *customer.m_EarHairs;
    ears.HairPrefabs = hairs;
    ears.m_TweezerEyebrowMaterial = LoadModel(kHairsModel)->MaterialNamed("Hair");
    ears.LeftEarPositions = AddEarSlots(customer, "EarL");
    ears.RightEarPositions = AddEarSlots(customer, "EarR");
  });
}

void BuildFootTweezer(const ToolScene& scene) {
  const Step step = AddStep(scene, ToolType::Tool28_Tweezer, "Tweezer", kToeView);
  // It moves at the height of the hairs.
  const Vec3 middle = WithY(kToeView.focus, kLegOrigin.y + 0.31f);
  const Ref<HairTweezer> tool =
      step.AddTool<HairTweezer>("Tweezer", {.start = middle + Vec3{0.1f, 0, -0.17f},
                                            .start_angles = kToeView.angles,
                                            .reach = {middle - Vec3{0.44f, 0, 0.55f}, middle + Vec3{0.44f, 0, 0.6f}},
                                            .look = middle + Vec3{-12, -24, 40}});
  FitTweezer(scene, *tool, 0.025f, 0.6f);
  tool->m_TweezingSpeedMultiplier = 0.0035f;
  tool->m_HairTweezerHaptics = tool->Owner()->Add<HairTweezerHaptics>();
  tool->_hairTweenRedSoreParticle = AddParticles(scene.tools, "SoreSpot",
                                                 {.duration = 0.05f,
                                                  .burst = 1,
                                                  .speed = 0,
                                                  .lifetime = 1.8f,
                                                  .size = 0.15f,
                                                  .grow_in = 0.08f,
                                                  .fade_out = 0.7f,
                                                  .colors = {Rgb(0xff3c50, 0.7f)},
                                                  .on_top = true});

  const Ref<Node> shelf = scene.shelf;
  AddSkinCards(*tool, AddModelPivot(*tool, 0.12f), "PICK THE TWEEZERS",
               {TweezerCard(shelf, "Classic"), TweezerCard(shelf, "Heart"), TweezerCard(shelf, "Daisy"),
                TweezerCard(shelf, "Star"), TweezerCard(shelf, "Royal", true)});
  tool->m_TweezerModel = tool->m_ToolSkin->GetInChildren<SkinnedMeshRenderer>();

  scene.FitCustomers([hairs = AddFootHairs(shelf)](CharacterControls& customer) {
    CharacterHairTweezing& foot = *customer.m_hairTweezing;
    foot.TweezerData = hairs;
    foot.TweezerHairVertexList = HairRootsOn(*foot.MeshRenderer->mesh);
  });
}

}  // namespace salon
