/*
 * Imitates a rewarded advertisement with delayed calls, and puts cross-promotion behind a switch.
 * Showing a video clears the availability flag, rewards after 0.3 seconds and then starts the next
 * load, which takes 1 to 5 seconds.
 */
#include "foundation/ad_networks.h"

#include "core/game_const.h"
#include "services/advertisements.h"

namespace salon {

void EditorAdNetwork::Initialize() {
  LogInfo("[EditorAdNetwork] Initialize");
  LoadRewardedAd();
}

void EditorAdNetwork::LoadRewardedAd() {
  LogInfo("[EditorAdNetwork] LoadRewardedAd");
  tween::DelayedCall(this, Random.Float(1, 5), [this] { m_AdAvailable = true; });
}

void EditorAdNetwork::ShowRewardedAd(Callback<bool> callback) {
  constexpr float kVideoSeconds = 0.3f;
  LogInfo("[EditorAdNetwork] ShowRewardedAd");
  m_AdAvailable = false;
  tween::DelayedCall(this, kVideoSeconds, [this, callback] {
    // The callback runs before the next load begins, so IsRewardedAdLoaded is still false inside
    // it.
    callback(true);
    LoadRewardedAd();
  });
}

void CrossPromoManager::Init() {
  LogInfo("CrossPromoInit");
  if (GameConst.CrossPromotionActiveState) Trace("ad", "cross-promotion initialised");
}

void CrossPromoManager::HideCrossPromo() {
  if (GameConst.CrossPromotionActiveState) services::Ads.HideCrossPromotion();
}

}  // namespace salon
