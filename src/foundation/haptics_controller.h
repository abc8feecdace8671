#pragma once

#include "foundation/prelude.h"
#include "services/haptics.h"

namespace salon {

/// One-shot impacts, played when both the player and the device tier allow. Reach it as `HapticsController`.
struct HapticImpacts {
  bool HapticsState = false;    ///< The player's switch.
  bool HapticsEnabled = false;  ///< The device tier's permission.

  /// Reads both, at start-up.
  void Initialize();
  void SetHapticsState(bool state);

  void Impact(services::Feedback feedback) const;
  void LowHapticImpact() const { Impact(services::Feedback::Light); }
  void SoftImpact() const { Impact(services::Feedback::Soft); }
  void MediumHapticImpact() const { Impact(services::Feedback::Medium); }
  void HeavyHapticImpact() const { Impact(services::Feedback::Heavy); }
  void SuccessImpact() const { Impact(services::Feedback::Success); }
};

inline RunGlobal<HapticImpacts> HapticsController;

}  // namespace salon
