#pragma once

#include "foundation/prelude.h"

/// Ways to advertise that the game keeps beside `AdsManager` but does not use.
namespace salon {

class IAdNetwork : public Component {
 public:
  virtual void Initialize() = 0;
  virtual void LoadRewardedAd() = 0;
  virtual bool IsRewardedAdLoaded() const = 0;
  virtual void ShowRewardedAd(Callback<bool> callback) = 0;
  virtual bool IsInterstitialAdLoaded() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

/// A network with nothing to show: it takes a while to load, and rewards after a moment.
class EditorAdNetwork : public IAdNetwork {
 public:
  void Initialize() override;
  void LoadRewardedAd() override;
  bool IsRewardedAdLoaded() const override { return m_AdAvailable; }
  void ShowRewardedAd(Callback<bool> callback) override;
  bool IsInterstitialAdLoaded() const override { return true; }
  void ShowInterstitial() override { LogInfo("[EditorAdNetwork] ShowInterstitial"); }
  void ShowBanner() override { LogInfo("[EditorAdNetwork] ShowBanner"); }
  void HideBanner() override { LogInfo("[EditorAdNetwork] HideBanner"); }

 private:
  bool m_AdAvailable = false;
};

/// The cross-promotion behind the switch `GameConst.CrossPromotionActiveState`.
namespace CrossPromoManager {
void Init();
void HideCrossPromo();
}  // namespace CrossPromoManager

}  // namespace salon
