/*
 * Lets an impact through when two flags agree. Both start false, so nothing plays before
 * `Initialize`.
 */
#include "foundation/haptics_controller.h"

#include "engine/storage/storage.h"
#include "foundation/performance_optimization.h"

namespace salon {
namespace {

constexpr const char* kSwitchKey = "Haptics";

}  // namespace

void HapticImpacts::Initialize() {
  // A missing key counts as on, through the default of 1.
  HapticsState = Settings.GetInt(kSwitchKey, 1) == 1;
  HapticsEnabled = PerformanceOptimization::Instance()->CurrentSettings().EnableVibrations;
  // The player's switch is tested in `Impact` instead, so changing it needs no call to the
  // service.
  services::Haptics.SetActive(HapticsEnabled);
}

void HapticImpacts::SetHapticsState(bool state) {
  HapticsState = state;
  Settings.SetInt(kSwitchKey, state ? 1 : 0);
}

void HapticImpacts::Impact(services::Feedback feedback) const {
  if (HapticsState && HapticsEnabled) services::Haptics.Impact(feedback);
}

}  // namespace salon
