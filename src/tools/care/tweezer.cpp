/*
 * Catches, grips and pulls out single hairs. A trigger hit stores the hair, the next `Work` step
 * grips it, and drags then pull it until `ClearTweezableHair` hides it and schedules a count of
 * the rest. `m_CurrentHair` is the shared switch: while it is set, the tool does not follow the
 * finger and no other hair can be caught. `FaceTweezer` adds the downward pull and the customer's
 * reactions.
 */
#include "tools/care/tweezer.h"

#include "core/settings_store.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_tweens.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "foundation/subscribtion_methods.h"
#include "foundation/tags.h"

namespace salon {
namespace {

constexpr float kOpen = 0;
constexpr float kShut = 100;

}  // namespace

// The first two tests are separate, so a strong pull gives two impacts: 0.15 plays heavy and
// medium, 0.05 only medium, 0.01 only low, and 0.001 or less nothing.
void PlayPullHaptics(float length) {
  if (length > 0.1f) HapticsController.HeavyHapticImpact();
  if (length > 0.02f) {
    HapticsController.MediumHapticImpact();
  } else if (length > 0.001f) {
    HapticsController.LowHapticImpact();
  }
}

void Tweezer::Initialize() { AddOnTriggerEnterListener(m_Tool, this, &Tweezer::TriggeredDetected); }

void Tweezer::ResetTool() {
  m_CurrentHair = nullptr;
  tweezableHairFound = false;
  OpenJaws();
}

void Tweezer::OnEnable() {
  HandTool::OnEnable();
  // Qualified because a subclass may override the reset with an empty one, as `HairTweezer` does;
  // a hair held from before must still be let go.
  Tweezer::ResetTool();
  _isToolComplete = false;
}

bool Tweezer::PrepareHairs(Ref<Node> container) {
  if (!container || container->ChildCount() == 0) return false;
  SettingsStore::SetInt("ToolUnlocked8", 1);
  m_Tool->SetActive(true);
  // Hairs that are already hidden get their collider switched off. Every child needs a
  // `MeshCollider`.
  for (const Ref<Node>& hair : container->Children()) hair->Get<MeshCollider>()->SetEnabled(hair->ActiveSelf());
  return true;
}

void Tweezer::TriggeredDetected(Collider& other) {
  // A hair entered while the finger is up is not remembered; the tool has to enter it again.
  if (other.Tag() != tags::kEyebrowTweezer || m_CurrentHair || !holdingTap) return;
  m_CurrentHair = other.Owner();
  tweezableHairFound = true;
}

bool Tweezer::Work(float tiltRate) {
  if (!holdingTap || !isAllSet) return false;
  // The exchange clears the flag as it reads it, so each caught hair is gripped once and starts
  // with a pull of 0.
  if (std::exchange(tweezableHairFound, false) && m_CurrentHair) {
    m_HairMovement = 0;
    Grip();
    MoveJaws(kOpen, kShut);
  }
  if (m_CurrentHair) return false;
  FollowFinger(tiltRate);
  return true;
}

// Needs a held hair, since it is used without a check. Letting go of it first frees the tool for
// the next one.
void Tweezer::ClearTweezableHair(float secondsUntilCount) {
  constexpr float kLiftSeconds = 0.1f;
  const Ref<Node> hair = std::exchange(m_CurrentHair, nullptr);
  hair->SetActive(false);
  // Drag left over from before the grip would otherwise move the freed tool.
  m_DragMovement = Vec3{0};
  m_HairTweezParticle->Owner()->SetPosition(hair->Position());
  m_HairTweezParticle->Emit(1);
  MoveJaws(kShut, kOpen);
  tween::MoveZ(m_Tool, m_StartPoint->Position().z, kLiftSeconds);
  tween::DelayedCall(this, secondsUntilCount, [this] {
    // Checked when the delay ends, because the step may have been completed or stopped in the
    // meantime.
    if (!_isToolComplete && IsRunning()) UpdateProgress();
  });
}

void Tweezer::OpenJaws() {
  tween::Kill(m_TweezerModel);
  m_TweezerModel->SetBlendWeight(0, kOpen);
}

void Tweezer::MoveJaws(float from, float to) {
  constexpr float kSeconds = 0.1f;
  tween::Kill(m_TweezerModel);
  m_TweezerModel->SetBlendWeight(0, from);
  tween::BlendWeight(m_TweezerModel, 0, to, kSeconds);
}

void FaceTweezer::Initialize() {
  Tweezer::Initialize();
  Park({0, 0});
}

void FaceTweezer::OnToolDrag(Vec2 delta) {
  constexpr float kPluckingGain = 0.0035f;
  if (!IsRunning()) return;
  // Between touch and grip a drag does neither: the hair already blocks the tool, and `CanPull`
  // waits for the grip.
  if (!HeldHair()) AddDrag(delta, m_UnitsPerPixel);
  if (CanPull()) TweezEyebrowHair(delta * kPluckingGain);
}

void FaceTweezer::TweezEyebrowHair(Vec2 delta) {
  constexpr float kHairTurnRate = 4;
  constexpr float kTravel = 1.5f;
  constexpr float kPluckThreshold = 0.03f;
  const Ref<Node> hair = HeldHair();
  hair->SetRotation(Lerp(hair->Rotation(), Euler(0, 180, 0), kHairTurnRate * Time.Delta()));

  // Only the length counts, so a drag in any direction pulls the hair down. A drag of 100 pixels
  // gives 0.35; with a frame of 0.02 s that adds 0.007, and the fifth such drag passes the
  // threshold at 0.035.
  const float pull = glm::length(delta) * Time.Delta();
  m_HairMovement += pull;
  m_Tool->SetPosition(m_Tool->Position() - kUp * kTravel * pull);
  // `Grip` has put the tool on the hair, so the hair can take the tool's position without a jump.
  hair->SetPosition(m_Tool->Position());
  PlayPullHaptics(glm::length(delta));
  if (m_HairMovement <= kPluckThreshold) return;

  React();
  HapticsController.HeavyHapticImpact();
  ClearTweezableHair(m_SecondsUntilCount);
}

void FaceTweezer::React() {
  // The flag starts false, so the first pluck passes quietly and the second, fourth and so on get
  // a reaction.
  showPain = !showPain;
  if (showPain) return;
  const bool relieved = Random.Int(0, 10) < 6;
  ShowEmoticon(relieved ? FaceType::Cool : FaceType::Pain);
  relieved ? SoundsController::PlayHappySound() : SoundsController::PlayOwSound();
}

}  // namespace salon
