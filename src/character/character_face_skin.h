#pragma once

#include <array>

#include "foundation/prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace salon {

/// The face of the customer in the chair, as tools see it: its materials, and her reactions to what they do.
class CharacterFaceSkin : public Component {
 public:
  Ref<SkinnedMeshRenderer> m_FaceRenderer;
  /// The blend shapes for smile, frown, pout and blink.
  std::array<int, 4> m_Expression{};
  /// Weights, from 0 to 100.
  float happyBaseValue = 0;
  float poutUpperValue = 60;
  float poutBaseValue = 0;

  /// A frown of 1.7 s, whatever `sadTime` says.
  void TempSad(float sadTime = 0);
  /// Ignored while she pouts already.
  void TempPout(float poutTime);
  /// A lasting frown.
  void Sad();
  void StopSmiling();
  void SetMouthCloseState(float state);

  // Moments that tools report. She must keep still under the tool, so only her HUD portrait reacts, through the hub.

  void TempSmile(float /*smileTime*/) {}
  void PlayGaspAnimation(bool /*isLast*/) {}
  void KeepSmiling() {}
  void Blink(float /*blinkTime*/) {}
  void HairSprayApplied(bool /*onFace*/) {}

  /// Swells the lips in a few pulses, and then calls `done`. They stay full until the reset, which cancels the call.
  void ApplyLipBotox(const Callback<>& done = {});
  void ResetLipBotox();

 private:
  enum Slot { kSmile, kFrown, kPout };

  Tween Fade(Slot slot, float from, float to, float seconds);
  Tween Pulse(Slot slot, float rest, float peak, float fade_seconds, float hold_seconds);

  Tween tempPoutSequence;
  Tween tempSadSequence;
  Tween lipFilling;
};

}  // namespace salon
