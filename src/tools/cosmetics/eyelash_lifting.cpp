/*
 * Runs a two-stage treatment: glue is painted on two pads, then a comb lifts four lash layers.
 * While `m_glueApplied` is false, drags go to the base brush and coverage readings lead to
 * GlueCompleted, which swaps the brush for the comb. From then on a trigger contact sets
 * `currentEyelashLayer`, the next OnStep snaps the comb to it, and drags bend that layer until it
 * counts as done. The fourth one ends the tool. OnToolStatusChanged has to run first, as it
 * releases the layers and brings in the pads.
 */
#include "tools/cosmetics/eyelash_lifting.h"

#include "character/character_controls.h"
#include "character/character_eyes_controls.h"
#include "character/lifted_lashes.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "foundation/analytics_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/subscribtion_methods.h"
#include "foundation/tags.h"
#include "gameplay/hud/gameplay_view.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

constexpr char kGlueSlot[] = "_FinalColour";
constexpr Vec3 kTopPadAway{-0.15f, 0.03f, 0.2f};
constexpr Vec3 kBottomPadAway{-0.15f, -0.05f, 0.2f};
constexpr float kSlideSeconds = 0.5f;
/// The movement that lifts one layer: 600 pixels at 30 frames a second.
constexpr float kFullLift = 0.1f;

Tween Slide(Ref<Node> pad, Vec3 to, float delay) {
  tween::Kill(pad);
  return tween::MoveLocal(pad, to, kSlideSeconds).Delay(delay).Ease(Ease::Linear);
}

/// From the digit in its tag.
int LayerIndex(const Collider& layer) {
  // The tag counts from 1 and the lashes from 0: a tag with a 3 gives layer 2. A tag without a
  // digit from 1 to 4 counts as layer 0.
  const size_t digit = layer.Tag().find_first_of("1234");
  return digit == std::string::npos ? 0 : layer.Tag()[digit] - '1';
}

}  // namespace

void EyelashLifting::Initialize() {
  MakeUpBrush::Initialize();
  // Kept before any hint changes the alpha, so ShowHint can put the colour back.
  glueColour = m_MakeUpMaterial->GetColor(kGlueSlot);
  Rig().OnStamp.Add(this, [this](Ref<SpriteRenderer> stamp) { stamp->sprite = m_paintBlob; });
  // Stay rather than enter: a layer the comb already touches when the previous one is finished is
  // still caught.
  AddOnTriggerStayListener(m_tool2Model, this, &EyelashLifting::TriggeredDetected);
}

void EyelashLifting::LoadLevel(const LevelData&) {
  if (!m_IsToolInUse) return;
  m_glueApplied = false;
  m_tool1Model->SetActive(true);
  m_tool2Model->SetActive(false);
  Customer()->SiliconPadTopModel->SetActive(false);
  Customer()->SiliconPadBottomModel->SetActive(false);
  StartOver(m_DefaultUVTexture);
  BindMask();
}

void EyelashLifting::ResetTool() {
  // Lashes that are all lifted keep their shape. The count returns to zero in ResetLayers, when
  // the tool is next switched on.
  if (eyelashLayerDoneCount == kLayerCount) return;
  MakeUpBrush::ResetTool();
  if (IsRunning()) ResetLayers();
}

void EyelashLifting::ResetLayers() {
  currentEyelashLayer = nullptr;
  eyelashFound = false;
  eyelashLayerDoneCount = 0;
  for (int i = 0; i < kLayerCount; ++i) {
    m_Layers[i]->SetEnabled(true);
    Eyes().CurveEyeLashes(i, LiftedLashes::kStraight);
  }
}

void EyelashLifting::OnToolStatusChanged(bool status) {
  constexpr float kShift = 0.6f;
  MakeUpBrush::OnToolStatusChanged(status);
  if (!status) return ArmNextStep({});
  ResetLayers();
  SetUpSiliconPads();
  m_brushModel->SetLocalRotation(kNoRotation);
  m_Tool->SetLocalRotation(kNoRotation);
  PresentEye(kShift);
  ArmNextStep({this, &EyelashLifting::GlueCompleted});
}

// Timed as a chain: the top pad moves from 0.5 to 1 second, the bottom one from 1 to 1.5, and the
// brush rises from 1.5 to 2.
void EyelashLifting::SetUpSiliconPads() {
  const Ref<Node> top = Customer()->SiliconPadTopModel->At(kTopPadAway);
  const Ref<Node> bottom = Customer()->SiliconPadBottomModel->At(kBottomPadAway);
  top->SetActive(true);
  bottom->SetActive(true);
  Slide(top, Vec3{0}, 0.5f);
  Slide(bottom, Vec3{0}, 1);

  // The brush waits for the pads, instead of flying in as other tools do.
  tween::KillAndComplete(m_Tool);
  m_Tool->SetPosition(m_StartPoint->Position() - kUp);
  m_Tool->SetActive(true);
  tween::Move(m_Tool, m_StartPoint->Position(), kSlideSeconds).Delay(1.5f).Ease(Ease::Linear);
}

void EyelashLifting::MoveSiliconPadsAway() {
  const auto remove = [](Ref<Node> pad, Vec3 to, float delay) {
    Slide(pad, to, delay).OnComplete([pad] { pad->SetActive(false); });
  };
  m_Tool->SetActive(false);
  remove(Customer()->SiliconPadTopModel, kTopPadAway, 0.5f);
  remove(Customer()->SiliconPadBottomModel, kBottomPadAway, 0.75f);
}

void EyelashLifting::OnStep() {
  constexpr Vec2 kSnapOffset{-0.05f, 0.05f};
  Circle->SetActive(IsFingerOnWork());
  MakeUpBrush::OnStep();
  // The flag is taken and cleared at once, so each catch snaps the comb a single time and starts
  // the layer's lift from zero.
  if (!std::exchange(eyelashFound, false)) return;
  eyelashLayerMovement = 0;
  const Vec2 place = Vec2{currentEyelashLayer->Owner()->Position()} + kSnapOffset;
  tween::Move(m_Tool, {place, m_Tool->Position().z}, kSlideSeconds);
}

void EyelashLifting::MoveBrush() {
  FollowDrag();
  LeanFreely();
  m_GoldenTrailParticle->SetActive(GameManager::Instance()->isVIPLevel);
}

void EyelashLifting::Stroke() {
  if (!m_glueApplied) m_Stroke.Advance();
}

void EyelashLifting::TakeReading() {
  if (!m_glueApplied) MakeUpBrush::TakeReading();
}

void EyelashLifting::ShowHint(bool isIdle) {
  constexpr float kHintAlpha = 0.75f;
  constexpr float kFadeSeconds = 0.25f;
  const bool wasShown = IsHintShown();
  MakeUpBrush::ShowHint(isIdle);
  // Only a change counts: a hint that appears fades the glue's alpha from 0 to 0.75, one that
  // disappears gets the stored alpha back immediately.
  if (IsHintShown() == wasShown) return;
  m_GluePulse.Kill();
  const auto fade = [this](float alpha) { m_MakeUpMaterial->SetColor(kGlueSlot, WithAlpha(glueColour, alpha)); };
  fade(wasShown ? glueColour.a : 0);
  if (!wasShown) m_GluePulse = tween::Value(this, 0.0f, kHintAlpha, kFadeSeconds, fade).Ease(Ease::Linear);
}

void EyelashLifting::OnProgressUpdateRecieved(float coverage) {
  constexpr float kEnough = 0.8f;
  constexpr float kComplete = 0.85f;
  currentProgress = coverage;
  // A coverage of 0.82 only offers the next step, whose press also runs GlueCompleted; 0.85
  // finishes without it.
  if (coverage >= kEnough) Hud()->MoveToNextStep(true);
  if (coverage >= kComplete) GlueCompleted();
}

void EyelashLifting::GlueCompleted() {
  constexpr float kSwapSeconds = 1;
  // Both the button and a reading can arrive here, and the second of them must not celebrate or
  // log again.
  if (std::exchange(m_glueApplied, true)) return;
  Hud()->MoveToNextStep(false);
  CompleteBothSides();
  StartOver(m_DefaultUVTexture);
  UnbindMask();
  m_CanShowHint = false;
  PauseForNextStage();

  tween::Move(m_Tool, m_StartPoint->Position() - kUp, kSwapSeconds).OnComplete(this, [this] {
    m_tool1Model->SetActive(false);
    m_tool2Model->SetActive(true);
  });
  tween::Move(m_Tool, m_StartPoint->Position(), kSwapSeconds).Delay(kSwapSeconds);
  if (GameConst.EnableIntersBetweenTools) GameManager::Instance()->ShowInteretitialAds("eyelash_lifting_glue");
  AnalyticsManager::LogToolCompleteEvent("eyelash_lifting_glue", false);
}

void EyelashLifting::TriggeredDetected(Collider& other) {
  if (currentEyelashLayer || other.Tag().find(tags::kEyelash) == std::string::npos) return;
  currentEyelashLayer = &other;
  eyelashFound = true;
}

void EyelashLifting::OnToolDrag(Vec2 delta) {
  constexpr float kLiftPerPixel = 0.005f;
  if (!currentEyelashLayer) return MakeUpBrush::OnToolDrag(delta);
  // Between the catch and the snap a drag is ignored: it neither moves the comb nor lifts.
  if (!eyelashFound) LiftEyelash(delta * kLiftPerPixel);
}

void EyelashLifting::LiftEyelash(Vec2 movement) {
  constexpr float kRise = 0.8f;
  const float speed = glm::length(movement);
  // At 30 frames a second a drag of 60 pixels has speed 0.3 and adds 0.01, so about ten such
  // frames lift a layer. The direction does not matter, as only the length is used.
  const float lift = speed * Time.Delta();
  eyelashLayerMovement += lift;
  Eyes().CurveEyeLashes(LayerIndex(*currentEyelashLayer),
                        Lerp(LiftedLashes::kStraight, LiftedLashes::kLifted, eyelashLayerMovement / kFullLift));

  const Vec3 raised = m_Tool->Position() + kUp * (lift * kRise);
  m_Tool->SetPosition(Lerp(raised, LimitPosition(raised), Time.Delta() * 10));
  if (speed > 0.1f) HapticsController.HeavyHapticImpact();
  if (speed > 0.02f) {
    HapticsController.MediumHapticImpact();
  } else if (speed > 0.001f) {
    HapticsController.LowHapticImpact();
  }
  if (eyelashLayerMovement > kFullLift) SetEyebrowLayerDone();
}

void EyelashLifting::SetEyebrowLayerDone() {
  // The disabled layer cannot be caught again, and clearing the reference gives drags back to the
  // comb.
  std::exchange(currentEyelashLayer, nullptr)->SetEnabled(false);
  m_DragMovement = Vec3{0};
  if (++eyelashLayerDoneCount == kLayerCount) LiftingCompleted();
}

void EyelashLifting::LiftingCompleted() {
  constexpr float kFarewellSeconds = 1;
  Finish();
  CompleteBothSides();
  MoveSiliconPadsAway();
  Eyes().m_Lashes->Release(kSlideSeconds);
  tween::DelayedCall(this, kFarewellSeconds, [this] { OnToolCompleted.Raise(); }).Unscaled();
  AnalyticsManager::LogToolCompleteEvent("eyelash_lifting_complete", false);
}

}  // namespace salon
