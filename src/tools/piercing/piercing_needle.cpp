/*
 * Supplies the ear-specific steps of the needle tool: how the needle is held, how it snaps to a
 * spot and how a drag pushes it through. Snap remembers the free position in prevPos and zeroes
 * pushed, and Drive then advances the needle along its own axis. The stroke is completed either by
 * OnTipOut, when the trigger leaves the spot, or by Drive, when the push has gone far enough.
 */
#include "tools/piercing/piercing_needle.h"

#include "core/game_data_controller.h"
#include "foundation/subscribtion_methods.h"

namespace salon {
namespace {

constexpr float kLeanDegrees = 13;

bool IsFirstLevel() { return GameDataController::StoredLevelNumber() == 1; }

/// The only spot of the first level.
Ref<PiercingPoint> LeftLobe() { return SpotsOf(PiercingPlacement::k_leftEar).at(2); }

}  // namespace

PiercingNeedle::PiercingNeedle()
    : NeedleTool{{.name = "Needle",
                  .analyticsName = "piercing_needle",
                  .parts = kEars,
                  .settleSeconds = 0.25f,
                  .yawNudge = true}} {}

void PiercingNeedle::OnCreate() {
  NeedleTool::OnCreate();
  AddOnTriggerExitListener(n_RigidBody, this, &PiercingNeedle::OnTipOut);
}

// The first level closes the spots that the base class has just set up and reopens one.
// InitEverything has to come last, since it clears the isDisabled that DisableEverything sets.
void PiercingNeedle::LoadLevel(const LevelData& level) {
  NeedleTool::LoadLevel(level);
  if (!IsFirstLevel()) return;
  ForEachSpot(kAllBodyParts, &PiercingPoint::DisableEverything);
  LeftLobe()->InitEverything();
}

void PiercingNeedle::OnToolStatusChanged(bool status) {
  NeedleTool::OnToolStatusChanged(status);
  if (!status) return;
  if (IsFirstLevel()) LeftLobe()->FTUEMarkpoint();
  prevPos = m_StartPoint->Position();
}

void PiercingNeedle::SetUpToolGeneralMovement(PiercingPlacement part) {
  const float side = part == PiercingPlacement::k_leftEar ? -1 : 1;
  m_Tool->SetPosition(prevPos);
  m_Tool->SetLocalEuler({0, 0, side * kLeanDegrees});
  piercingToolObject->SetLocalEuler({0, side * 90, 0});
}

void PiercingNeedle::Snap() {
  constexpr Vec3 kUnderTheSkin{0, 0, 0.0125f};
  constexpr float kSlantDegrees = 5;
  constexpr float kSetBack = 0.001f;
  const float yaw = currentPoint->n_characterRotation;
  // Saved before the needle jumps to the spot, so that the next free movement resumes where the
  // finger had it.
  prevPos = m_Tool->Position();
  piercingToolObject->SetLocalRotation(kNoRotation);
  // A yaw of 60 gives -5 - 60 = -65 and a yaw of -60 gives 65. The rotation has to be set before
  // the position, which steps back along the new forward axis.
  m_Tool->SetLocalEuler({-kLeanDegrees, (yaw > 0 ? -kSlantDegrees : kSlantDegrees) - yaw, 0});
  m_Tool->SetPosition(currentPoint->Owner()->Position() + kUnderTheSkin - m_Tool->Forward() * kSetBack);
  pushed = 0;
  isPiercing = true;
}

void PiercingNeedle::Drive(Vec2 drag) {
  constexpr float kPushRate = 0.1f;
  constexpr float kSwellingPerUnit = 5;
  // A fast push can carry the tip past the spot before any physics step has seen it inside.
  constexpr float kLongestPush = 0.45f;
  // An angle of -65 reads back as 295, so on that side a drag to the left drives the needle in.
  const float step = drag.x * Time.Delta() * (m_Tool->LocalEuler().y > 180 ? -kPushRate : kPushRate);
  // Dragging the other way does nothing: the needle cannot be pulled back out.
  if (step <= 0) return;
  m_Tool->SetPosition(m_Tool->Position() + m_Tool->Forward() * step);
  Hurt(step * kSwellingPerUnit);
  pushed += step;
  if (pushed > kLongestPush) OnPierceComplete();
}

void PiercingNeedle::OnTipOut(Collider& other) {
  if (SpotOf(other) == currentPoint) OnPierceComplete();
}

}  // namespace salon
