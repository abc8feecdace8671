/*
 * Turns expressions into changes of blend-shape weight on the face renderer. Timed reactions go
 * through Pulse, which chains two Fades around a hold, while lasting ones write the weight
 * directly. Both kinds write the same weights, so the handles of running sequences are kept, and a
 * lasting change kills the one that would overwrite it.
 */
#include "character/character_face_skin.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_tweens.h"

namespace salon {
namespace {

constexpr float kQuickSeconds = 0.1f;
constexpr float kFullWeight = 100;
constexpr char kFullLipsShape[] = "Lips-Full";

}  // namespace

Tween CharacterFaceSkin::Fade(Slot slot, float from, float to, float seconds) {
  const auto set = [this, slot](float weight) { m_FaceRenderer->SetBlendWeight(m_Expression[slot], weight); };
  return tween::Value(this, from, to, seconds, set).Ease(Ease::Linear);
}

Tween CharacterFaceSkin::Pulse(Slot slot, float rest, float peak, float fade_seconds, float hold_seconds) {
  return tween::NewSequence(this)
      .Append(Fade(slot, rest, peak, fade_seconds))
      .AppendInterval(hold_seconds)
      .Append(Fade(slot, peak, rest, fade_seconds));
}

void CharacterFaceSkin::TempSad(float) {
  constexpr float kFrownWeight = 50;
  constexpr float kHoldSeconds = 1.5f;
  tempSadSequence = Pulse(kFrown, 0, kFrownWeight, kQuickSeconds, kHoldSeconds);
}

// With the default values each fade takes |60 - 0| / 100 = 0.6 s, so a poutTime of 2 makes a pout
// of 3.2 s.
void CharacterFaceSkin::TempPout(float poutTime) {
  if (tempPoutSequence.IsPlaying()) return;
  tempSadSequence.Kill();
  StopSmiling();
  const float fade_seconds = std::abs(poutUpperValue - poutBaseValue) / kFullWeight;
  tempPoutSequence = Pulse(kPout, poutBaseValue, poutUpperValue, fade_seconds, poutTime);
}

void CharacterFaceSkin::Sad() {
  constexpr float kSadWeight = 60;
  // A frown pulse still running would overwrite the lasting weight set below.
  tempSadSequence.Kill();
  m_FaceRenderer->SetBlendWeight(m_Expression[kSmile], 0);
  m_FaceRenderer->SetBlendWeight(m_Expression[kFrown], kSadWeight);
}

// Starts from the present weight, so a half-faded smile does not jump.
void CharacterFaceSkin::StopSmiling() {
  Fade(kSmile, m_FaceRenderer->BlendWeight(m_Expression[kSmile]), happyBaseValue, kQuickSeconds);
}

void CharacterFaceSkin::SetMouthCloseState(float state) {
  constexpr int kMouthCloseShape = 11;
  m_FaceRenderer->SetBlendWeight(kMouthCloseShape, state * kFullWeight);
}

// The reset comes first, so a second call starts again from empty lips and the first call's `done`
// is dropped.
void CharacterFaceSkin::ApplyLipBotox(const Callback<>& done) {
  constexpr int kPulses = 3;
  constexpr float kPulseSeconds = 0.7f;
  ResetLipBotox();
  const int shape = m_FaceRenderer->BlendShapeIndex(kFullLipsShape);
  const Sequence pulses = tween::NewSequence(this);
  for (int pulse = 1; pulse <= kPulses; ++pulse) {
    // The three targets are about 33, 67 and 100; OutBack swings a little past each before
    // settling on it.
    const float weight = kFullWeight * static_cast<float>(pulse) / kPulses;
    pulses.Append(tween::BlendWeight(m_FaceRenderer, shape, weight, kPulseSeconds).Ease(Ease::OutBack));
  }
  lipFilling = pulses.OnComplete(done);
}

void CharacterFaceSkin::ResetLipBotox() {
  lipFilling.Kill();
  m_FaceRenderer->SetBlendWeight(m_FaceRenderer->BlendShapeIndex(kFullLipsShape), 0);
}

}  // namespace salon
