#pragma once

#include "core/loading_scene.h"

namespace engine {
class Widget;
}

namespace salon {

/// The splash loader that the game uses. On the first launch it also waits for the remote configuration, and it lets
/// the logo finish.
class SceneLoading : public LoadingScene {
 public:
  /// The logo's state that holds loading back. It must end by itself.
  static constexpr const char* kLogoState = "splash animation";
  /// In canvas units.
  static constexpr float kBarWidth = 520;

  Ref<Animator> logoAnimator;
  /// Rides on the bar's edge; it is anchored at the bar's left end.
  Ref<Widget> brush;
  /// The longest wait for the remote configuration, in seconds.
  float TIME_OUT = 15;

  /// Stored, so that only the first launch waits.
  static bool HoldForRemoteConfigs();

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  Routine Load() override;
  bool MayProceed() const override;
  Routine ProbeConnection();
  Routine WaitForRemoteConfigs();
  void StopWaiting();
};

}  // namespace salon
