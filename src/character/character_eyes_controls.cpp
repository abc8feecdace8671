/*
 * Moves the lids, the idle glance and the lens and eye colours. Two sources shut the lids: the
 * blink cycle through `eyeLid`, and the two make-up flags through `held_shut_`. Events and face
 * steps only set these inputs, apart from the immediate write in `CloseEyes`; `OnLateUpdate`
 * merges them into the face's blend shapes each frame. `CharacterEye` turns an eyeball and lid by
 * their nodes instead.
 */
#include "character/character_eyes_controls.h"

#include "character/character_controls.h"
#include "character/lifted_lashes.h"
#include "character/optional_parts.h"
#include "core/game_const.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/events_manager.h"

namespace salon {
namespace {

constexpr float kLidSeconds = 0.15f;
constexpr float kFullWeight = 100;

}  // namespace

void CharacterEyesControls::OnCreate() {
  PlayLookAnimation();
  if (m_GlassesMaterial) m_GlassesMaterial->SetColor(m_AbnormalGlasses);
  EventsManager.OnBakeFaceColliderMesh.Raise();
}

void CharacterEyesControls::OnEnable() {
  EventsManager.OnMakeUpTool.Add(this, [this](Vec3) { SetApplyingMakeUp(true); });
  EventsManager.OnMakeupTakeOut.Add(this, [this] { SetApplyingMakeUp(false); });
  EventsManager.OnEyelinerTool.Add(this, &CharacterEyesControls::SetApplyingMakeUp);
  EventsManager.OnHairSpray.Add(this, &CharacterEyesControls::SetApplyingMakeUp);
}

void CharacterEyesControls::OnDisable() {
  EventsManager.OnMakeUpTool.RemoveAll(this);
  EventsManager.OnMakeupTakeOut.RemoveAll(this);
  EventsManager.OnEyelinerTool.RemoveAll(this);
  EventsManager.OnHairSpray.RemoveAll(this);
}

// The hub tells every face, but her portrait and those who wait have no brush coming at them.
void CharacterEyesControls::SetApplyingMakeUp(bool applying) {
  if (GameConst.CurrentCharacter && GameConst.CurrentCharacter->m_Eyes == this) m_ApplyingMakeUp = applying;
}

// Runs after the tweens, so that it has the last word over an expression.
void CharacterEyesControls::OnLateUpdate() {
  // Either flag is enough to hold the lids. A frame of 0.03 s moves them by 0.2, so shutting takes
  // five such frames.
  held_shut_ = MoveTowards(held_shut_, m_ApplyingMakeUp || closed_for_step_ ? 1 : 0, Time.Delta() / kLidSeconds);
  // The more closed source wins: 0.4 held and `eyeLid` at 0.3 give 0.7, a weight of 70.
  const float shut = std::max(held_shut_, 1 - eyeLid);
  // `writing_lids_` allows one last write of 0 after the lids open. From then on the shape is left
  // to the expressions.
  if (m_EyeLids && (shut > 0 || writing_lids_)) {
    m_EyeLids->SetBlendWeight(blinkBlendShape, shut * kFullWeight);
    if (m_ApplyingMakeUp) m_EyeLids->SetBlendWeight(eyeOpenBlendShape, 0);
  }
  writing_lids_ = shut > 0;
}

void CharacterEyesControls::PlayCompletionEffect(int side) { PlayCompletion(particles.at(side)); }

void CharacterEyesControls::CloseEyes(bool) {
  m_ApplyingMakeUp = closed_for_step_ = true;
  StopBlinking();
  if (!m_EyeLids) return;
  // Tools aim at the shut lids from their first step on, while the lids are still on their way down.
  m_EyeLids->SetBlendWeight(blinkBlendShape, kFullWeight);
  m_EyeLids->SetBlendWeight(eyeOpenBlendShape, 0);
  // Raised while the weights are fully shut. The next `OnLateUpdate` puts the blink weight back to
  // the progress of `held_shut_`, so the lids still close gradually.
  EventsManager.OnBakeFaceColliderMesh.Raise();
}

// Only clears the flags; `OnLateUpdate` then eases the lids open.
void CharacterEyesControls::OpenEyes(bool) { m_ApplyingMakeUp = closed_for_step_ = false; }

void CharacterEyesControls::CurveEyeLashes(int eyelashIndex, float value) {
  if (m_Lashes) m_Lashes->Curve(eyelashIndex, value);
}

void CharacterEyesControls::PlayBlinkAnimation() {
  OpenEyes();
  // Ends the running cycle, or a delay from `JustOneEye`, so that two cycles never drive `eyeLid`
  // together.
  StopBlinking();
  Blink();
}

void CharacterEyesControls::Blink() {
  const auto set_lid = [this](float open) { eyeLid = open; };
  // The cycle restarts itself instead of looping, so that each pause gets a new random length.
  BlinkSequence = tween::NewSequence(this)
                      .Append(tween::Value(this, 1.0f, 0.0f, kLidSeconds, set_lid).Ease(Ease::Linear))
                      .Append(tween::Value(this, 0.0f, 1.0f, kLidSeconds, set_lid).Ease(Ease::Linear))
                      .AppendInterval(Random.Float(2.5f, 6))
                      .OnComplete([this] { Blink(); });
}

void CharacterEyesControls::StopBlinking() {
  BlinkSequence.Kill();
  // A blink may be cut off halfway, which would leave the lids partly shut.
  eyeLid = 1;
}

void CharacterEyesControls::JustOneEye() {
  StopBlinking();
  BlinkSequence = tween::DelayedCall(this, static_cast<float>(Random.Int(2, 4)), [this] { Blink(); });
}

void CharacterEyesControls::PlayLookAnimation() {
  constexpr float kGlanceSeconds = 0.4f;
  constexpr float kHoldSeconds = 0.5f;
  const Vec2 target{Random.Float(-1, 1), Random.Float(-1, 1)};
  const auto look = [this](Vec2 view) { eyeLookView = view; };
  tween::NewSequence(this)
      .Append(tween::Value(this, Vec2{0}, target, kGlanceSeconds, look))
      .AppendInterval(kHoldSeconds)
      .Append(tween::Value(this, target, Vec2{0}, kGlanceSeconds, look))
      .AppendInterval(Random.Float(3, 5))
      .OnComplete([this] { PlayLookAnimation(); });
}

void CharacterEyesControls::SetEyeColorState(float state) {
  constexpr float kMaskTravel = 0.2f;
  // A state of 0.5 shifts the mask by 0.1; states outside 0 to 1 are clamped.
  if (m_EyeBallMaterial) m_EyeBallMaterial->SetTextureOffset("_MaskMap", {0, kMaskTravel * Clamp01(state)});
}

void CharacterEyesControls::SetGlassesLensState(float state) {
  if (state >= 1 && m_GlassesMaterial) m_GlassesMaterial->SetColor(m_NormalGlasses);
}

void CharacterEye::Look(float horizontal, float vertical, float) {
  constexpr float kReachDegrees = 10;
  m_Eyeball->SetLocalEuler({kReachDegrees * horizontal, 0, kReachDegrees * vertical});
}

void CharacterEye::Look(float lid, float squint) {
  constexpr float kSquintDegrees = 15;
  m_Eyeball->LookAt(lookPointTransform->Position(), -kForward);
  // A squint of 1 adds nothing and 0 takes off 15 degrees. With a maximum of 40, a lid of 0.5 and
  // a squint of 0.2, the angle is 20 - 12 = 8.
  m_EyeLid->SetLocalEuler(WithX(m_EyeLid->LocalEuler(), lid * m_EyeLidMaxAngle + (squint - 1) * kSquintDegrees));
}

}  // namespace salon
