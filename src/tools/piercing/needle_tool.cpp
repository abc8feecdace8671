/*
 * Leads a needle from spot to spot. Switching the tool on prepares the spots, and
 * SetCurrentPiercePoint picks the next open one, poses the customer and brings the needle out. The
 * finger then moves it freely until its trigger meets a spot from the outer side, where it snaps
 * on and each physics step drives the stroke. OnPierceComplete closes the stroke and looks for the
 * next spot; when none is left, OnStep reports completion.
 */
#include "tools/piercing/needle_tool.h"

#include "character/emoticon_controller.h"
#include "core/game_manager.h"
#include "engine/input/input.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "foundation/subscribtion_methods.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"

namespace salon {

void NeedleTool::OnCreate() {
  AddOnTriggerEnterListener(m_ToolRigidbody, this, &NeedleTool::OnSpotMet);
  AddOnTriggerEnterListener(n_RigidBody, this, &NeedleTool::OnTipIn);
}

void NeedleTool::LoadLevel(const LevelData&) {
  Park();
  // Holds are refused until the tool is switched on, which sets `isAllSet` again.
  isAllSet = isPiercing = isPiercingCompleted = false;
}

void NeedleTool::ResetTool() {
  if (!RefusesReset()) Park();
}

void NeedleTool::OnToolStatusChanged(bool status) {
  if (!status) return;
  LoadSkin();
  LogInfo("Initialize {}", manner.name);
  m_drag = Vec2{0};
  isPiercingCompleted = false;
  isAllSet = true;
  ForEachSpot(manner.parts, &PiercingPoint::InitializeForPierce);
  SetCurrentPiercePoint();
  GameManager::Instance()->cameraController->SetTool(this);
}

void NeedleTool::SetCurrentPiercePoint() {
  constexpr float kPauseSeconds = 1;
  const OpenSpot next = FirstOpenSpot(manner.parts);
  currentPoint = next.spot;
  isPiercingCompleted = !next.spot;
  m_Tool->SetActive(false);
  if (isPiercingCompleted) return;

  next.spot->EnableColliderForEarRings();
  // `next` is captured by value because both callbacks run after this method has returned.
  After(kPauseSeconds, [this, next] {
    PoseCustomer(*next.spot, manner.settleSeconds, manner.yawNudge, [this, next] {
      // Clears movement gathered during the pause, before the needle reappears.
      m_DragMovement = Vec3{0};
      SetUpToolGeneralMovement(next.part);
      m_Tool->SetActive(true);
    });
  });
}

void NeedleTool::OnTapHoldStart() {
  if (!isAllSet) return;
  holdingTap = true;
  ForEachSpot(kEars, &PiercingPoint::SetColliderState);
  tween::Kill(m_Tool);
}

void NeedleTool::OnToolDrag(Vec2 delta) {
  constexpr float kDragGain = 0.001f;
  if (!isToolAnimationRunning) TakeDrag(delta, kDragGain);
}

void NeedleTool::OnTapHoldEnd() {
  holdingTap = false;
  m_drag = Vec2{0};
  // She feels the next push after a pause.
  addEmotion |= isPiercing;
}

void NeedleTool::OnStep() {
  if (isPiercingCompleted && !isToolAnimationRunning) return ReportCompletion(manner.analyticsName);
  if (!IsHeld() || !Input.Held()) return;
  if (isPiercing) {
    // Taking the movement empties it, so a finger that rests adds no push in the next step.
    Drive(std::exchange(m_drag, Vec2{0}));
  } else {
    MoveFreely();
  }
}

void NeedleTool::OnSpotMet(Collider& other) {
  const Ref<PiercingPoint> spot = SpotOf(other);
  if (!spot || IsBusy()) return;
  // The spot it met replaces the one picked earlier, and the rest of the stroke acts on it.
  currentPoint = spot;
  if (IsOnOuterSide(*spot, m_Tool->Position())) SetUpToolToPierce();
}

void NeedleTool::SetUpToolToPierce() {
  // The reset button's flight to the start point may be what brought it here.
  tween::Kill(m_Tool);
  // Allows one wince for this stroke; ShowEmoti uses it up.
  showEmoti = true;
  m_ToolObjectForRotation->SetLocalRotation(kNoRotation);
  Snap();
}

void NeedleTool::OnTipIn(Collider& other) {
  if (!isToolAnimationRunning && SpotOf(other)) currentPoint->NeedleTouched();
}

void NeedleTool::Hurt(float swelling) {
  currentPoint->ShowSwelling(swelling);
  // The first push after a pause gets the stronger haptic, and later ones the light one until the
  // finger lifts again.
  if (std::exchange(addEmotion, false)) {
    HapticsController.MediumHapticImpact();
    ShowEmoti();
  } else {
    HapticsController.LowHapticImpact();
  }
}

void NeedleTool::ShowEmoti() {
  constexpr Vec3 kAbove{0, 0.25f, 0};
  constexpr float kScale = 0.2f;
  constexpr float kBeatSeconds = 0.2f;
  if (!std::exchange(showEmoti, false)) return;
  Gameplay()->m_GameplayWorldRefs->emoticonController->ShowEmoticon(FaceType::Pain, m_Tool->Position() + kAbove, kScale,
                                                                    kBeatSeconds, kBeatSeconds);
  SoundsController::PlayOwSound();
}

void NeedleTool::OnPierceComplete() {
  // Clearing the flag here makes a second call for the same stroke do nothing.
  if (!std::exchange(isPiercing, false)) return;
  // Has to come before SetCurrentPiercePoint, which replaces `currentPoint`.
  currentPoint->NeedleThrough();
  SetCurrentPiercePoint();
  HapticsController.HeavyHapticImpact();
}

}  // namespace salon
