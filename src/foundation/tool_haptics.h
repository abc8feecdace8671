#pragma once

#include "foundation/prelude.h"

namespace salon {

/// The continuous haptic of a tool at work. It grows steadily from its start values to its maxima.
class BaseHapticsController : public Component {
 public:
  /// Strength is the vibration's sharpness; speeds are per second.
  void Initialize(float intensityStart, float intensityMax, float intensitySpeedMultiplier, float strengthStart,
                  float strengthMax, float strengthSpeedMultiplier);
  /// Call it every frame of work: the first call starts the haptic and the others update it.
  void PlayHaptic();
  void StopHaptic();
  /// Forgets the running haptic without stopping it.
  void ResetHapticState();

  void ChangeImpactValue(float intensity, float strength);
  void ChangeMaxIntensity(float value) { m_Intensity.max = value; }
  void ChangeMaxStrength(float value) { m_Strength.max = value; }
  /// One impulse, on devices that can play them.
  void PlayTransientImpact(float intensity, float strength) const;
  /// A haptic that sweeps from the start to the end values in `duration` seconds.
  void PlayCustomImpact(float startStrength, float endStrength, float startIntensity, float endIntensity,
                        float duration);

 protected:
  struct Ramp {
    float start;
    float max;
    float speed;
    float current = start;

    void Set(float value) { current = value < start ? start : std::min(value, max); }
  };

  virtual void CalculateHapticIntensity();
  virtual void CalculateHapticStrength();

  Ramp m_Intensity{50, 100, 1};
  Ramp m_Strength{0, 30, 0.5f};

 private:
  bool _isHapticActive = false;
};

/// A haptic that follows the finger's movement instead of the time.
class MovementHaptics : public BaseHapticsController {
 public:
  void PlayHaptic(float movementDelta);

 protected:
  void CalculateHapticIntensity() override;
  void CalculateHapticStrength() override;

  float _hapticDelta = 0;
};

/// Its delta is a share, from 0 to 1, of the way from the start values to the maxima.
class HairTweezerHaptics : public MovementHaptics {
 protected:
  void CalculateHapticIntensity() override;
  void CalculateHapticStrength() override;
};

// The other tools differ only in the values that they pass to `Initialize`.
using FishPedicureHaptics = BaseHapticsController;
using NailBuffHapticsController = BaseHapticsController;
using NailFilerHaptics = BaseHapticsController;
using NailCleanerHaptics = MovementHaptics;
using NailPolishHaptics = MovementHaptics;
using WaxHapticsController = MovementHaptics;
using DisinfectantHapticsController = MovementHaptics;

}  // namespace salon
