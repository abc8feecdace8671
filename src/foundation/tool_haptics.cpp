/*
 * Drives a continuous haptic from two ramps, intensity and strength. The first play call sends the
 * start values; later ones let two virtual methods move the ramps and send the results, and the
 * derived classes replace just those methods, following movement instead of time. An active flag
 * tells a start from an update and lets a stop without a running haptic do nothing.
 */
#include "foundation/tool_haptics.h"

#include "foundation/haptics_controller.h"
#include "services/services.h"

namespace salon {

void BaseHapticsController::Initialize(float intensityStart, float intensityMax, float intensitySpeedMultiplier,
                                       float strengthStart, float strengthMax, float strengthSpeedMultiplier) {
  // `current` is left out of the braces and so takes its default, the new start value.
  m_Intensity = {intensityStart, intensityMax, intensitySpeedMultiplier};
  m_Strength = {strengthStart, strengthMax, strengthSpeedMultiplier};
  _isHapticActive = false;
}

void BaseHapticsController::PlayHaptic() {
  constexpr float kLongerThanAnyStrokeSeconds = 100;
  if (!HapticsController.HapticsState) return;
  if (!std::exchange(_isHapticActive, true)) {
    services::Haptics.StartContinuous(m_Intensity.start, m_Strength.start, kLongerThanAnyStrokeSeconds);
    return;
  }
  CalculateHapticIntensity();
  CalculateHapticStrength();
  services::Haptics.UpdateContinuous(m_Intensity.current, m_Strength.current);
}

void BaseHapticsController::StopHaptic() {
  // `HapticsState` is not consulted here, so a running haptic can still be stopped after it has
  // turned false.
  if (!_isHapticActive) return;
  ResetHapticState();
  services::Haptics.StopContinuous();
}

void BaseHapticsController::ResetHapticState() {
  m_Intensity.current = m_Intensity.start;
  m_Strength.current = m_Strength.start;
  _isHapticActive = false;
}

void BaseHapticsController::ChangeImpactValue(float intensity, float strength) {
  ChangeMaxIntensity(intensity);
  ChangeMaxStrength(strength);
}

void BaseHapticsController::PlayTransientImpact(float intensity, float strength) const {
  if (HapticsController.HapticsState && services::Device().is_ios) services::Haptics.Transient(intensity, strength);
}

void BaseHapticsController::PlayCustomImpact(float startStrength, float endStrength, float startIntensity,
                                             float endIntensity, float duration) {
  if (!HapticsController.HapticsState) return;
  services::Haptics.StartContinuous(startIntensity, startStrength, duration);
  // Without the flag, the `StopHaptic` at the end of the sweep would return early and stop
  // nothing.
  _isHapticActive = true;
  // One tween carries intensity in `x` and strength in `y`. The easing starts slowly: halfway
  // through, a sweep from 10 to 50 has reached 20.
  tween::Value(this, Vec2(startIntensity, startStrength), Vec2(endIntensity, endStrength), duration,
               [](Vec2 value) { services::Haptics.UpdateContinuous(value.x, value.y); })
      .Ease(Ease::InQuad)
      .OnComplete([this] { StopHaptic(); });
}

void BaseHapticsController::CalculateHapticIntensity() {
  // Scaling by the frame time makes growth independent of the frame rate: the default intensity
  // takes 50 seconds of work from 50 to 100.
  m_Intensity.Set(m_Intensity.current + m_Intensity.speed * Time.Delta());
}

void BaseHapticsController::CalculateHapticStrength() {
  m_Strength.Set(m_Strength.current + m_Strength.speed * Time.Delta());
}

void MovementHaptics::PlayHaptic(float movementDelta) {
  // Stored first, because the base method reaches the overrides below, which read it.
  _hapticDelta = movementDelta;
  BaseHapticsController::PlayHaptic();
}

void MovementHaptics::CalculateHapticIntensity() {
  constexpr float kStillIntensity = 0.1f;
  // `Set` raises anything below the start value: with a start of 50, a delta of 0.5 gives 25.1 and
  // so 50, while 1.5 gives 75.1.
  m_Intensity.Set(kStillIntensity + m_Intensity.start * _hapticDelta);
}

void MovementHaptics::CalculateHapticStrength() { m_Strength.Set(m_Strength.start * _hapticDelta); }

void HairTweezerHaptics::CalculateHapticIntensity() {
  // Halfway, a ramp from 50 to 100 gives 75.
  m_Intensity.Set(Lerp(m_Intensity.start, m_Intensity.max, _hapticDelta));
}

void HairTweezerHaptics::CalculateHapticStrength() {
  m_Strength.Set(Lerp(m_Strength.start, m_Strength.max, _hapticDelta));
}

}  // namespace salon
