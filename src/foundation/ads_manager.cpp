/*
 * Passes requests for advertisements on to services::Ads, and stops music and game time while a
 * full-screen one is displayed. CallInterstitial checks the stored level and the time since the
 * last interstitial closed, then hands over to ShowInterstitial, which has its own level check and
 * permission flag. Rewarded videos pause and resume through callbacks given with each request,
 * interstitials through handlers added once in OnCreate.
 */
#include "foundation/ads_manager.h"

#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "engine/storage/storage.h"
#include "foundation/analytics_manager.h"
#include "foundation/sounds_controller.h"
#include "screens/main_menu_view.h"
#include "services/advertisements.h"

namespace salon {
namespace {

struct SharedState {
  Ref<AdsManager> instance;
};
RunGlobal<SharedState> shared;

void PauseGame() {
  SoundsController::HandleBGMusic(false);
  Time.SetScale(0);
}

// Time returns to a scale of 1 whatever it was before the pause. The music comes back only if
// BackgroundMusicState is true.
void ResumeGame() {
  if (SoundsController::BackgroundMusicState()) SoundsController::HandleBGMusic(true);
  Time.SetScale(1);
}

}  // namespace

// Creates nothing during shutdown, so the result can be empty then.
Ref<AdsManager> AdsManager::Instance() {
  if (!shared.instance && !IsShuttingDown()) shared.instance = Node::Create("AdsManager")->Add<AdsManager>();
  return shared.instance;
}

void AdsManager::OnCreate() {
  shared.instance = this;
  KeepAcrossLoads(Owner());
  services::Ads.OnInterstitialDisplayed.Add(this, PauseGame);
  services::Ads.OnInterstitialHidden.Add(this, &AdsManager::OnInterstitialClosed);
}

void AdsManager::ShowRewardedAd(const std::string& placement, Callback<> on_reward) {
  services::Ads.ShowRewarded({
      .placement = placement,
      .on_displayed = PauseGame,
      .on_hidden = ResumeGame,
      .on_reward =
          [placement, on_reward] {
            AnalyticsManager::LogRVEvent(placement);
            on_reward();
          },
      .on_failed = [] { GameManager::Instance()->m_MainMenuView->ShowVideoNotLoadedYetMessage(); },
  });
  lastAdWasRV = true;
}

void AdsManager::CallInterstitial(const std::string& placement) {
  constexpr float kInterstitialsOff = -1;
  // A delay of -1 turns interstitials off altogether, even after a rewarded video, when the other
  // delay would apply.
  if (GameConst.InterstitialAdDelay == kInterstitialsOff ||
      GameDataController::StoredLevelNumber() < GameConst.MinLevelToShowAd)
    return;
  const float delay = lastAdWasRV ? GameConst.RVInterstitialAdDelay : GameConst.InterstitialAdDelay;
  // Unscaled time is needed because PauseGame stops the scaled clock. With a delay of 30 and a
  // last closing at 100, a call at 120 returns and one at 130 goes on. Before the first closing
  // there is no time to compare, so nothing is held back.
  if (lastDisplayInterstitialTime && Time.UnscaledNow() - *lastDisplayInterstitialTime < delay) return;

  Settings.SetInt("IsFirstTimeAd", 1);
  LogError("IsInterstitialAdLoaded() && canShowInterstitial");
  ShowInterstitial(placement);
  lastAdWasRV = false;
}

void AdsManager::ShowInterstitial(const std::string& placement) {
  if (GameDataController::StoredLevelNumber() <= GameConst.MinLevelToShowAd) return;
  if (!_showInterstitial) return LogError("Show interstitials not permitted due to _showInterstitial: False");
  LogInfo("ShowInterstitial");
  // The event is logged only when the service returns true, so a refused request does not add to
  // the interstitial count.
  if (services::Ads.ShowInterstitial(placement)) AnalyticsManager::LogInterstitialEvent(placement);
}

void AdsManager::OnInterstitialClosed() {
  ResumeGame();
  lastDisplayInterstitialTime = Time.UnscaledNow();
}

void AdsManager::ShowBanner() {
  if (!GameConst.BannerAdsEnabledOnAndroid) return;
  if (services::Ads.IsBannerShowing()) return LogInfo("Banner: Already Shown");
  if (services::Ads.IsBannerReady()) {
    LogInfo("Banner: Show Called");
    services::Ads.ShowBanner();
    return;
  }
  LogInfo("Banner: Not Ready");
  // One waiting routine is enough: further calls while it runs do not start another.
  if (!bannerRoutine.IsRunning()) bannerRoutine = Start(WaitForBanner());
}

Routine AdsManager::WaitForBanner() {
  constexpr float kRetrySeconds = 5;
  while (!services::Ads.IsBannerReady()) {
    LogInfo("Banner: Waiting For 5sec");
    co_await Seconds(kRetrySeconds);
  }
  // Going back through ShowBanner repeats its checks, since a banner may have been shown during
  // the wait.
  ShowBanner();
}

void AdsManager::ShowCrossPromo() {
  constexpr int kFirstLevel = 3;
  if (GameDataController::StoredLevelNumber() >= kFirstLevel) services::Ads.ShowCrossPromotion();
}

void AdsManager::HideCrossPromo() { services::Ads.HideCrossPromotion(); }

void AdsManager::NewLevelUnlocked(int levelNumber) { Settings.SetInt("CurrentLevelForAds", levelNumber); }

}  // namespace salon
