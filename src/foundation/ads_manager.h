#pragma once

#include <optional>
#include <string>

#include "foundation/prelude.h"

namespace salon {

/// The game's one door to advertisements. While one fills the screen, the music pauses and game time stands still.
class AdsManager : public Component {
 public:
  /// Interstitials are permitted; set whenever a level is loaded.
  bool _showInterstitial = false;

  /// Finds or creates the one instance, which lasts for the run.
  static Ref<AdsManager> Instance();

  /// Calls back only if the reward was earned, so lock nothing before that. A video that is missing or fails shows the
  /// hub's message instead.
  void ShowRewardedAd(const std::string& placement, Callback<> on_reward);
  /// Whether a video is missing is only learnt when it fails to display.
  bool IsRewardedAdLoaded() const { return true; }
  bool IsInterstitialAdLoaded() const { return true; }

  /// Shows an interstitial if the player's level and the time since the last one allow.
  void CallInterstitial(const std::string& placement);
  /// The same whatever the time.
  void ShowInterstitial(const std::string& placement);

  /// Tries again every five seconds until a banner is ready. Once shown, the banner stays.
  void ShowBanner();
  void HideBanner() {}
  /// From level 3 on.
  void ShowCrossPromo();
  void HideCrossPromo();

  void NewLevelUnlocked(int levelNumber);
  /// Nothing holds the first interstitial back.
  bool FirstTimeAdDelay() const { return true; }

  void OnCreate() override;

 private:
  void OnInterstitialClosed();
  Routine WaitForBanner();

  /// The last full-screen advertisement was a rewarded one, which changes the delay of the next interstitial.
  bool lastAdWasRV = false;
  /// When the last interstitial closed, in real seconds since launch.
  std::optional<double> lastDisplayInterstitialTime;
  RoutineHandle bannerRoutine;
};

}  // namespace salon
