/*
 * Lets a trimmer cut only while the finger is down and a short delay has passed. `Initialize`
 * hooks up three bodies under `m_Colliders`: two triggers that pass hairs on to the subclass's
 * `CutHair`, and a margin that only gives haptics. Switching that parent on and off is what starts
 * and stops the cutting. The subclass decides when the job is done and calls `Finish`.
 */
#include "tools/care/trimmer.h"

#include "core/game_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "foundation/subscribtion_methods.h"

namespace salon {
namespace {

constexpr float kSettleSeconds = 0.1f;

}  // namespace

void Trimmer::Initialize() {
  // Qualified, so a subclass's own reset does not run during the set-up.
  Trimmer::ResetTool();
  FindOrAddSubscriptionTrigger<PhysicsTriggerStarted>(rb_ExtraHair).Add(this, [this](Collider& other) {
    if (other.Tag() == m_ExtraTag) ExtraHairTriggerDetected(other);
  });
  FindOrAddSubscriptionTrigger<PhysicsTriggerStarted>(rb_FinalHair).Add(this, [this](Collider& other) {
    if (other.Tag() != m_FinalTag) return;
    CutHair(other);
    HapticsController.HeavyHapticImpact();
  });
  FindOrAddSubscriptionTrigger<PhysicsCollisionStarted>(rb_CuttingMargin).Add(this, [this](const Contact& contact) {
    if (contact.other->Tag() == m_FinalTag) FinalHairTriggerDetactedAddMargin(contact);
  });
}

void Trimmer::ResetTool() {
  Park();
  m_Colliders->SetActive(false);
  isComplete = false;
  m_Tool->SetActive(true);
}

void Trimmer::OnTapHoldStart() {
  // Returning before the base call leaves `holdingTap` false, so `OnStep` doesn't move a tool that
  // is still flying in.
  if (!isAllSet || !IsRunning()) return;
  HandTool::OnTapHoldStart();
  tween::Kill(m_Tool);
  // The target is the tool's own position, so this is a 0.1 s delay in the form of a tween on
  // `m_Tool`, which the kill above can cancel. If the finger lifts after 0.05 s, `holdingTap` is
  // false at the end and the colliders stay off.
  tween::Move(m_Tool, m_Tool->Position(), kSettleSeconds).Ease(Ease::Linear).OnComplete(this, [this] {
    m_Colliders->SetActive(holdingTap);
  });
  if (canPlayTrimmerSound) SoundsController::StartToolSound(m_ToolType);
}

void Trimmer::OnTapHoldEnd() {
  HandTool::OnTapHoldEnd();
  m_Colliders->SetActive(false);
  // An unfinished trimmer stays where the finger left it; a finished one goes back to its start.
  if (isComplete) {
    tween::Move(m_Tool, m_StartPoint->Position(), kSettleSeconds).Ease(Ease::Linear);
    tween::RotateTo(m_ToolModel, kNoRotation, kSettleSeconds).Ease(Ease::Linear);
  }
  SoundsController::StopToolSound(m_ToolType);
}

void Trimmer::OnStep() {
  if (holdingTap && isAllSet) FollowFinger();
}

void Trimmer::OnDisable() {
  isAllSet = false;
  m_Colliders->SetActive(false);
  SoundsController::StopToolSound(m_ToolType);
}

void Trimmer::ExtraHairTriggerDetected(Collider& other) {
  CutHair(other);
  HapticsController.LowHapticImpact();
  SoundsController::PlayToolActionSound(m_ToolType);
}

void Trimmer::FinalHairTriggerDetactedAddMargin(const Contact& /*contact*/) { HapticsController.MediumHapticImpact(); }

void Trimmer::Finish(std::string_view name) {
  tween::Kill(this);
  Complete(name);
  GameManager::Instance()->PlayConfetti();
}

}  // namespace salon
