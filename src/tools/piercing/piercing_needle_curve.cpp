/*
 * Supplies the steps of the needle tool for the face, where the needle is rolled through the skin
 * instead of pushed. While it is free, MoveFreely follows the finger and keeps the triggers at the
 * point; Snap fixes it on the spot and zeroes finalAngle; Drive adds up the roll and completes the
 * stroke past half a turn.
 */
#include "tools/piercing/piercing_needle_curve.h"

#include "character/character_controls.h"
#include "foundation/haptics_controller.h"
#include "gameplay/gameplay_controller.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

constexpr PiercingPlacement kFace[] = {PiercingPlacement::k_nose, PiercingPlacement::k_upperLip,
                                       PiercingPlacement::k_leftEyebrow, PiercingPlacement::k_rightEyebrow};

}  // namespace

PiercingNeedleCurve::PiercingNeedleCurve()
    : NeedleTool{{.name = "Curvy Needle",
                  .analyticsName = "piercing_needle_curve",
                  .parts = kFace,
                  .settleSeconds = 0.5f,
                  .yawNudge = false}} {}

void PiercingNeedleCurve::OnToolStatusChanged(bool status) {
  NeedleTool::OnToolStatusChanged(status);
  if (status) Gameplay()->AnimateTool(this);
}

void PiercingNeedleCurve::SetPositionsToPierce() {
  constexpr float kSeconds = 0.5f;
  Customer()->RotatePlayerWithOffset(currentPoint->n_characterRotation, currentPoint->n_ChOffsetX, kSeconds);
}

void PiercingNeedleCurve::SetUpToolGeneralMovement(PiercingPlacement) {
  m_Tool->Turned(Vec3{0})->SetPosition(m_StartPoint->Position());
  m_ToolObjectForRotation->SetLocalRotation(m_StartPoint->LocalRotation());
  // Comes last because the moves above shift the point that the triggers must sit on.
  m_Colliders->SetPosition(piercingPosRef->Position());
}

void PiercingNeedleCurve::MoveFreely() {
  FollowFinger();
  TurnTowards(m_ToolObjectForRotation, m_LookTarget->Position(), kUp);
  // Turning swings the point to a new place, so the triggers are put back on it after the turn.
  m_Colliders->SetPosition(piercingPosRef->Position());
}

void PiercingNeedleCurve::Snap() {
  constexpr Vec3 kUnderTheSkin{0, -0.01f, 0.03f};
  constexpr Vec3 kAcross{-90, 90, 0};
  constexpr Vec3 kSlanted{0, -15, -10};
  currentPoint->NeedleTouched();
  finalAngle = 0;
  m_Tool->SetPosition(currentPoint->greenSpot->Position() + kUnderTheSkin);
  const int side = currentPoint->ear_Side;
  // Side 1 uses the slant as written and -1 mirrors it to {0, 15, 10}. With a value outside -1 to
  // 1 the needle keeps the rotation it has.
  if (std::abs(side) <= 1) m_Tool->SetLocalEuler(side == 0 ? kAcross : kSlanted * static_cast<float>(side));
  const Vec3 place = m_Tool->Position();
  LogInfo("m_Tool.position({:.2f}, {:.2f}, {:.2f})", place.x, place.y, place.z);
  HapticsController.MediumHapticImpact();
  isPiercing = true;
}

void PiercingNeedleCurve::Drive(Vec2 drag) {
  constexpr float kRollRate = 15;
  constexpr float kDegreesPerSwelling = 50;
  // The length has no sign, so dragging back rolls the needle onward too. A drag of 10 in a frame
  // of 0.02 s gives 3 degrees, and 61 such frames finish the stroke.
  const float degrees = glm::length(drag) * Time.Delta() * kRollRate;
  if (degrees <= 0) return;
  finalAngle += degrees;
  // Set from the running total, not from the node's own angle, so the comparison with 180 does not
  // depend on how Euler angles read back.
  m_ToolObjectForRotation->SetLocalEuler({finalAngle, 0, 0});
  Hurt(degrees / kDegreesPerSwelling);
  if (finalAngle > 180) OnPierceComplete();
}

}  // namespace salon
