/*
 * Rubs dirt off with a pad and ends the step when little enough is left. Drags collect until
 * `OnStep`, where `Scrub` moves the pad and advances the stroke; when a reading is due, the rig
 * measures its mask and the result arrives in `OnProgressUpdateRecieved`. That method offers the
 * next step or calls `StepCompleted`, which the player's own next-step action also reaches.
 * `ToolCompleted` stops further scrubbing and completion, and switching the tool on clears it.
 */
#include "tools/care/scrubber.h"

#include "character/character_controls.h"
#include "character/character_eyes_controls.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/shader_property.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/gameplay_view.h"
#include "gameplay/input_manager.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

/// The most dirt that may be left when the player is offered to go on, and when the step ends by itself.
struct Thresholds {
  float offered;
  float complete;
};
// On an ordinary level a reading of 0.25 brings up the offer to go on, and 0.1 ends the step.
constexpr Thresholds kOrdinary{0.3f, 0.1f};
constexpr Thresholds kVip{0.35f, 0.5f};

}  // namespace

void Scrubber::Initialize() {
  constexpr float kWiggleReach = -0.2f;
  constexpr float kWiggleSeconds = 0.075f;
  m_Stroke.rig->OnCoverage.Add(this, &Scrubber::OnProgressUpdateRecieved);
  // Built once and left paused; `SetRubbing` plays and pauses it. One way takes 0.075 s, so a full
  // wiggle takes 0.15 s.
  scrubberMovSeq = tween::MoveLocalX(m_ToolModel, kWiggleReach, kWiggleSeconds)
                       .Ease(Ease::Linear)
                       .Loops(kForever, Loop::Yoyo)
                       .Pause();
}

void Scrubber::LoadLevel(const LevelData& level) {
  if (!m_IsToolInUse) return ShowDirt(false);
  const std::vector<TexturePtr>& patterns = m_EyebrowLevelsRefs->LegDirt;
  // Scrubber numbers in the level data start at 1. Wrapping lets them exceed the list: with 4
  // patterns, numbers 1 and 5 both pick index 0.
  m_DefaultUVTexture = patterns.at(Wrap(level.scrubber - 1, static_cast<int>(patterns.size())));
  m_Stroke.rig->SetTarget(m_DefaultUVTexture);
  // The rig's mask goes in only when the tool is switched on, in `OnToolStatusChanged`.
  m_LegScrubberMaterial->SetTexture(ShaderProperty::Mask1, nullptr);
  ShowDirt(true);
  Hud()->MoveToNextStep(false);
  isAllSet = true;
}

void Scrubber::ResetTool() {
  // A finished step that is still running keeps its result; a reset would bring the dirt back into
  // the mask.
  if (!m_IsToolInUse || (IsRunning() && ToolCompleted)) return;
  m_Stroke.rig->Clear();
  m_Stroke.Disarm();
  Hud()->MoveToNextStep(false);
}

void Scrubber::OnToolStatusChanged(bool status) {
  const Ref<CharacterEyesControls> eyes = Customer()->m_Eyes;
  if (status) {
    ToolCompleted = false;
    m_DragMovement = Vec3{0};
    m_Tool->SetRotation(m_StartPoint->Rotation());
    // `ToolCompleted` has to be cleared before this call, or the reset could return without doing
    // anything.
    ResetTool();
    m_LegScrubberMaterial->SetTexture(ShaderProperty::Mask1, m_Stroke.rig->Mask());
    eyes->CloseEyes();
    Hud()->SetNextStepAction({this, &Scrubber::StepCompleted});
  } else {
    // Her eyes open only while the tool index is still within the level's list; past the last tool
    // they are left as they are.
    if (Gameplay()->currentToolIndex < std::ssize(GameManager::Instance()->CurrentLevel().m_Tools)) {
      eyes->PlayBlinkAnimation();
    }
    // Without this the next-step action would still complete this step while another tool is in
    // use.
    Hud()->SetNextStepAction({});
    scrubberMovSeq.Pause();
  }
}

void Scrubber::OnToolDrag(Vec2 delta) { AddDrag(delta, GameConst.toolSensitivityFactor * _toolMovementMultiplier); }

void Scrubber::OnDisable() { EventsManager.OnMakeupTakeOut.Raise(); }

void Scrubber::OnStep() {
  const bool scrubbing = Input.Held() && InputManager.ToolsCanFunction && !ToolCompleted;
  if (scrubbing) Scrub();
  // The pad moves on every step, but measuring, the haptics and taking the brush out wait for the
  // rig's reading interval.
  if (!m_Stroke.rig->IsReadingDue()) return;
  if (scrubbing) {
    Circle->SetActive(true);
    isBrushOnScreen = true;
    m_Stroke.rig->Measure();
    HapticsController.LowHapticImpact();
  } else if (isBrushOnScreen || m_Stroke.IsArmed()) {
    TakeBrushOut();
  }
}

void Scrubber::Scrub() {
  FollowDrag();
  TurnFromCamera(m_Tool);
  EventsManager.OnMakeUpTool.Raise(m_Stroke.tip->Position());
  // A stroke that misses the surface still moves the pad, but stops the wiggle and the dust.
  SetRubbing(m_Stroke.Advance() != StrokeResult::Missed);
}

void Scrubber::ShowDirt(bool shown) {
  m_LegScrubberMaterial->SetTexture(ShaderProperty::Details1Texture, shown ? m_DefaultUVTexture : nullptr);
}

void Scrubber::SetRubbing(bool rubbing) {
  if (rubbing) {
    scrubberMovSeq.Play();
    makeupDustParticle->Play();
  } else {
    scrubberMovSeq.Pause();
    makeupDustParticle->Stop();
  }
}

void Scrubber::TakeBrushOut() {
  m_Stroke.Disarm();
  Circle->SetActive(false);
  isBrushOnScreen = false;
  SetRubbing(false);
  EventsManager.OnMakeupTakeOut.Raise();
}

void Scrubber::SqueezeScrubber(bool check) {
  constexpr float kSeconds = 0.3f;
  const float squeezed = check ? 100 : 0;
  m_SqueezeTween.Kill();
  // Starts from the opposite end instead of the current weight: `true` runs from 0 to 100, `false`
  // from 100 to 0.
  m_SqueezeTween = tween::Value(this, 100 - squeezed, squeezed, kSeconds, [this](float weight) {
    m_ToolMesh->SetBlendWeight(m_ToolMesh->BlendShapeIndex("Scrub_BS"), weight);
  });
}

void Scrubber::OnProgressUpdateRecieved(float dirtLeft) {
  if (ToolCompleted) return;
  const Thresholds& thresholds = GameManager::Instance()->isVIPLevel ? kVip : kOrdinary;
  if (dirtLeft <= thresholds.offered) Hud()->MoveToNextStep(true);
  // Keep this after the offer. On an ordinary level a reading of 0.08 passes both tests, and
  // `StepCompleted` then withdraws the offer that the line above has just made.
  if (dirtLeft <= thresholds.complete) StepCompleted();
}

void Scrubber::StepCompleted() {
  // A low reading and the player's next-step action both lead here, so a call that comes after
  // completion has to be turned away.
  if (ToolCompleted) return;
  CalculateToolSatisfaction();
  for (const int side : {0, 1}) Customer()->m_Eyes->PlayCompletionEffect(side);
  m_CleanParticle->Play();
  ShowDirt(false);
  TakeBrushOut();
  Hud()->MoveToNextStep(false);
  ToolCompleteAndMove();
  AnalyticsManager::LogToolCompleteEvent("scrubber");
}

}  // namespace salon
