/*
 * Runs a leg waxing from brush to peel as three stages that m_Stage keeps apart. LoadLevel picks
 * the leg area and sets Painting; PaintStep strokes the mask, whose coverage readings come back
 * through OnProgressUpdateRecieved. Enough coverage, or the next-step button, calls
 * ApplyWaxCompleted, which sets Peeling, and PeelStep then follows the finger until PeelOff sets
 * Off and finishes the tool half a second later. Initialize has to come first, since it gives the
 * peel its style and subscribes to the readings.
 */
#include "tools/care/waxing.h"

#include "character/character_controls.h"
#include "core/game_const.h"
#include "core/level_data.h"
#include "core/settings_store.h"
#include "engine/input/input.h"
#include "engine/render/render_tweens.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "foundation/shader_property.h"
#include "foundation/sounds_controller.h"
#include "foundation/utils.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/gameplay_view.h"
#include "meta/skin_option.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

constexpr char kMask[] = "_Mask";
constexpr char kSmoothness[] = "_Smoothness";
constexpr char kTutorialKey[] = "LegWaxTutorial";

// Coverage is a share of 1: at 0.85 the next-step button shows and painting can go on, at 0.9 the
// stage ends by itself.
constexpr float kOfferedCoverage = 0.8f;
constexpr float kCompleteCoverage = 0.9f;
constexpr Vec3 kBrushDown{-60, 24, 150};
constexpr Color kInitialBurnColor{1, 1, 1, 160 / 255.0f};
constexpr Color kFinalBurnColor{1, 1, 1, 0};

/// The finger is followed in pixels, towards the screen's lower left.
constexpr PeelStyle kPeel{.axis = 2,
                          .direction = {-0.5f, -1},
                          .gain = 0.0003f,
                          .lowest = -0.07f,
                          .highest = 0.5f,
                          .start = -0.1f,
                          .done = 0.07f,
                          .idle_from = -0.1f,
                          .idle_to = -0.03f};

void ShakeCamera(float strength) { tween::ShakePosition(Camera::Main()->Owner(), Vec3{strength}, 1); }

void Gasp() { EventsManager.DoFirePlaySingleGaspExpressionEvent(CharacterExpressionType::None); }

}  // namespace

void Waxing::Initialize() {
  UpdateToolOptionData();
  m_Peel.style = kPeel;
  EventsManager.OnSetBurnColor.Add(this, &Waxing::RemoveBurnColor);
  m_Stroke.rig->OnCoverage.Add(this, &Waxing::OnProgressUpdateRecieved);
}

void Waxing::LoadLevel(const LevelData& level) {
  if (!m_IsToolInUse) return;
  Gameplay()->AddHeartCollector(1);
  InstantiateDefaultSkin();
  _disinfectantToolNext = level.HasTool(ToolType::Tool13_DisinfectantSpray);
  // There are two areas, and the level counts them from 1: legWaxing 0 or 1 gives 0, and 2 or more
  // gives 1.
  waxPos = std::clamp(level.legWaxing - 1, 0, 1);
  m_Stage = Stage::Painting;
  ResetTool();
  LayWax();
  HideHand();
  ResetHeartsTime();
  isAllSet = true;
}

void Waxing::LayWax() {
  const Ref<CharacterControls> customer = Customer();
  const TexturePtr& area = m_EyebrowLevelsRefs->LegWax.at(waxPos);
  m_Stroke.rig->SetTarget(area);
  m_LegWaxMaterial = customer->legWaxMaterial;
  // A drying tween left on this material would go on pulling down the smoothness that is set to 1
  // below.
  tween::Kill(m_LegWaxMaterial);
  m_LegWaxMaterial->SetTexture(area).SetTexture(kMask, m_Stroke.rig->Mask()).SetFloat(kSmoothness, 1);
  tween::Tint(m_LegBurnMaterial, kInitialBurnColor, 0.1f);

  m_Peel.Lay(customer->legWax.at(waxPos)->Get<BendModifier>());
  m_Peel.Bend()->SetEnabled(false);
  SetWaxWorkable(false);
  for (const int position : {0, 1}) {
    customer->SetLegWaxState(position, position == waxPos);
    customer->SetLegWaxBurnState(position, false);
  }
}

void Waxing::SetWaxWorkable(bool workable) {
  Customer()->legWax.at(waxPos)->Get<Collider>()->SetEnabled(workable);
  m_LegWaxMaterial->SetFloat("_Guide", workable ? 1 : 0);
}

void Waxing::ResetTool() {
  if (!m_IsToolInUse) return;
  m_Stroke.rig->Clear();
  m_Stroke.Disarm();
  m_DragMovement = Vec3{0};
  _expressionTimePassed = 0;
  Hud()->MoveToNextStep(false);
}

void Waxing::OnToolStatusChanged(bool status) {
  if (status) {
    TweenToStartPoint();
    PopulateToolChoices(RequiredSkinForStep());
    EventsManager.DoFireSetProcedureOrthoSizeEvent(ToolCameraControls.NormalZoom);
    Hud()->MoveToNextStep(false);
    // The button may be pressed just as coverage ends the stage by itself; the stage test in
    // ApplyWaxCompleted lets only the first of the two through.
    Hud()->SetNextStepAction({this, &Waxing::ApplyWaxCompleted});
    m_LegWaxMaterial->SetTexture(ShaderProperty::NormalMap, m_Stroke.rig->NormalMask());
    m_WaxHapticsController->Initialize(0.002f, 0.5f, 1, 0, 0.15f, 0.5f);
  } else {
    DisableChoiceMenu();
    Hud()->SetNextStepAction({});
  }
  m_Tool->SetActive(status);
  Customer()->SetLegWaxState(waxPos, status);
  SetWaxWorkable(status);
  Circle->SetActive(false);
}

void Waxing::OnToolDrag(Vec2 delta) { AddDrag(delta, GameConst.toolSensitivityFactor * _toolMovementMultiplier); }

void Waxing::InstantiateToolSkin(int index, Vec3 pos, Quat rot, Vec3 scale, Ref<Node> parent) {
  constexpr float kTintSeconds = 0.25f;
  AbstractTool::InstantiateToolSkin(index, pos, rot, scale, parent);
  const Ref<SkinOption> skin = m_ToolSkin->Get<SkinOption>();
  _tool = skin->ToolTransform;
  tween::Tint(_waxTipMaterial, skin->WaxTipColor, kTintSeconds);
  tween::Tint(m_LegWaxMaterial, skin->WaxLegColor, kTintSeconds);
  m_LegWaxMaterial->SetTexture(skin->WaxTexture);
}

void Waxing::OnEnable() {
  m_DragMovement = Vec3{0};
  Customer()->SetLegHairState(false);
}

void Waxing::OnUpdate() {
  if (m_Stage != Stage::Painting) return;
  if (Input.Pressed() && !Utils::IsPointerOverUIObject(Input.PointerPosition())) MoveChoiceMenuDown(true);
  if (Input.Released()) MoveChoiceMenuDown(false);

  const bool held = Input.Held();
  // Each frame covers a fixed share of the remaining turn, so the brush starts fast and eases in:
  // two held frames at 0.25 cover 1 - 0.75 * 0.75, about 44 percent of the way.
  _tool->SetLocalRotation(Slerp(_tool->LocalRotation(), Euler(held ? kBrushDown : kBrushUp), held ? 0.25f : 0.15f));
}

// The second test reads the stage afresh, so if painting ends within this step, peeling can begin
// in it too.
void Waxing::OnStep() {
  if (m_Stage == Stage::Painting) PaintStep();
  if (m_Stage == Stage::Peeling) PeelStep();
}

void Waxing::PaintStep() {
  constexpr float kSecondsBetweenSmiles = 3;
  if (Input.Pressed()) m_Stroke.Disarm();
  if (Input.Released()) {
    Circle->SetActive(false);
    SoundsController::StopToolSound(m_ToolType);
  }
  if (!Input.Held()) return;

  FollowDrag();
  TurnTowards(m_Tool, m_LookTarget->Position());
  TurnFromCamera(m_Tool);
  const StrokeResult result = m_Stroke.Advance();
  if (result == StrokeResult::Armed) {
    Circle->SetActive(true);
    SoundsController::StartToolSound(m_ToolType);
  }
  if (result == StrokeResult::Painted) SoundsController::PlayToolActionSound(m_ToolType);
  if (result != StrokeResult::Missed) {
    if (Elapses(_expressionTimePassed, kSecondsBetweenSmiles)) {
      EventsManager.DoFirePlaySingleHappyExpressionEvent(CharacterExpressionType::None);
    }
    CheckForHearts();
  }

  if (m_Stroke.rig->IsReadingDue()) {
    Circle->SetActive(true);
    m_Stroke.rig->Measure();
  }
}

void Waxing::OnProgressUpdateRecieved(float progress) {
  // A reading may arrive after the button has ended the stage; without this test it could offer
  // the next step again during peeling.
  if (m_Stage != Stage::Painting) return;
  if (progress >= kOfferedCoverage) Hud()->MoveToNextStep(true);
  if (progress >= kCompleteCoverage) ApplyWaxCompleted();
}

void Waxing::ApplyWaxCompleted() {
  constexpr float kDryingSeconds = 1.5f;
  constexpr float kDrySmoothness = 0.1f;
  if (m_Stage != Stage::Painting) return;
  m_Stage = Stage::Peeling;

  // Area 0 shows its burn already under the drying wax, area 1 only when PeelOff runs.
  if (waxPos == 0) Customer()->SetLegWaxBurnState(0, true);
  Customer()->PlayLegWaxCompletionEffect();
  // Painting may stop at 80 percent, so the mask goes and the parts the brush missed no longer
  // shape the wax.
  m_LegWaxMaterial->SetTexture(kMask, nullptr);
  m_Tool->SetActive(false);
  tween::MoveLocalX(m_Tool, 0, 0.2f);
  Hud()->MoveToNextStep(false);
  // Smoothness falls evenly from 1 to 0.1, so it is 0.55 after 0.75 seconds. The stage is already
  // Peeling, so the player can pull before the wax looks dry; BeckonIfUntouched is for the case
  // where nobody has.
  tween::Float(m_LegWaxMaterial, kDrySmoothness, kDryingSeconds, kSmoothness)
      .Ease(Ease::Linear)
      .OnComplete(this, [this] { m_Peel.BeckonIfUntouched(); });
  DisableChoiceMenu();
  SoundsController::StopToolSound(m_ToolType);
  CalculateToolSatisfaction();
  m_WaxHapticsController->StopHaptic();
  if (!SettingsStore::GetBool(kTutorialKey)) PlayHandAnimation();
}

// The grab and the release are branches of one test, so they never share a step, and the step that
// grabs goes on to PullWax.
void Waxing::PeelStep() {
  if (!m_Peel.IsGrabbed() && Input.Pressed()) {
    m_Peel.Grab(Input.PointerPosition());
    m_Peel.Bend()->SetEnabled(true);
    SoundsController::OnMaskPeelOffStart();
  } else if (m_Peel.IsGrabbed() && (Input.Released() || !Input.Held())) {
    // A very short tap is pressed and released in the step that grabs.
    m_Peel.Release();
    m_Peel.Bend()->SetEnabled(false);
    SoundsController::OnMaskPeelOffPause();
  }
  if (m_Peel.IsGrabbed()) PullWax();
}

void Waxing::PullWax() {
  constexpr float kSecondsBetweenGasps = 2;
  constexpr float kTremor = 0.002f;
  // Runs before the pull is tested, so holding the wax still makes her gasp too. The clock carries
  // on from the smiles: with 1.5 seconds already on it, the first gasp comes after 0.5.
  if (Elapses(_expressionTimePassed, kSecondsBetweenGasps)) Gasp();
  if (!m_Peel.Pull(Input.PointerPosition())) return;
  ShakeCamera(kTremor);
  // The value grows with the offset: -0.1 gives 0.3, and 0.07, where the wax comes off, gives
  // 0.81.
  m_WaxHapticsController->PlayHaptic((m_Peel.Offset() + 0.2f) * 3);
  if (m_Peel.IsOff()) PeelOff();
}

void Waxing::PeelOff() {
  constexpr float kJolt = 0.01f;
  constexpr float kGoneOffset = 0.13f;
  constexpr float kCurlSeconds = 0.5f;
  m_Stage = Stage::Off;
  m_Peel.Release();
  ShakeCamera(kJolt);
  HideHand();
  // The lesson counts as learnt only after a whole peel, so the hand keeps returning at each
  // waxing until then.
  SettingsStore::SetBool(kTutorialKey, true);

  if (waxPos == 1) Customer()->SetLegWaxBurnState(1, true);
  m_Peel.Roll(kPeel.done, kGoneOffset, kCurlSeconds).OnComplete(this, [this] {
    Customer()->SetLegWaxState(waxPos, false);
  });
  Customer()->PlayLegWaxCompletionEffect();
  Gasp();
  if (_disinfectantToolNext) EventsManager.DoFireSpawnBloodMarksEvent();

  tween::DelayedCall(this, kCurlSeconds, [this] {
    SoundsController::MaskPeelOffCompleted();
    ToolCompleteAndMove();
    AnalyticsManager::LogToolCompleteEvent("leg_waxing");
  }).Unscaled();
  m_WaxHapticsController->StopHaptic();
  tween::Tint(m_LegBurnMaterial, kFinalBurnColor, 1).Ease(Ease::Linear);
}

void Waxing::RemoveBurnColor(bool status) {
  Customer()->SetLegWaxBurnState(0, true);
  tween::Tint(m_LegBurnMaterial, status ? kFinalBurnColor : kInitialBurnColor, 2).Ease(Ease::Linear);
}

void Waxing::PlayHandAnimation() {
  constexpr float kDelay = 1.5f;
  // Tied to the hand as its target, so the kill in HideHand also cancels a showing that is still
  // waiting; otherwise a peel within 1.5 seconds would be followed by the hand.
  tween::DelayedCall(hand, kDelay, [hand = hand] {
    hand->At(Vec3{0})->SetActive(true);
    tween::MoveLocalY(hand, -2, 2).Ease(Ease::OutSine).Loops(kForever);
  });
}

void Waxing::HideHand() {
  tween::Kill(hand);
  hand->SetActive(false);
}

}  // namespace salon
