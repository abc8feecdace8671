#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/run_global.h"
#include "engine/scene/node.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace services {

struct AdRequest {
  std::string placement;
  engine::Callback<> on_displayed;
  engine::Callback<> on_hidden;  ///< Always follows `on_displayed`.
  engine::Callback<> on_reward;  ///< Follows `on_hidden` if a rewarded advertisement ran to its end.
  engine::Callback<> on_failed;  ///< Comes in the place of all others.
};

/// The widgets on which house advertisements appear. It sits outside them, and runs on real time.
class AdScreen : public engine::Component {
 public:
  static constexpr float kRewardedSeconds = 3;
  static constexpr float kInterstitialSeconds = 5;

  /// All are hidden at rest. The card covers the whole screen, above everything, and stops the pointer.
  engine::Ref<engine::Node> card;
  engine::Ref<engine::Node> banner;
  engine::Ref<engine::Node> cross_promotion;

  engine::Ref<engine::Button> close_button;
  engine::Ref<engine::Node> reward_note;  ///< Shown on a rewarded card only.
  engine::Ref<engine::Text> countdown;    ///< Gets the whole seconds left, as digits.
  engine::Ref<engine::Image> progress;    ///< Optional; its fill runs from 0 to 1.

  bool IsShowing() const { return request_.has_value(); }
  bool IsRewarded() const { return IsShowing() && rewarded_; }
  void Show(AdRequest request, bool rewarded);

  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { Close(false); }

 private:
  float Length() const { return rewarded_ ? kRewardedSeconds : kInterstitialSeconds; }
  void ShowTime();
  void Close(bool ran_to_end);

  std::optional<AdRequest> request_;
  bool rewarded_ = false;
  float elapsed_ = 0;
};

/// The mediation service. One full-screen advertisement shows at a time; a request meanwhile fails.
class AdService {
 public:
  engine::Event<> OnInterstitialDisplayed;
  engine::Event<> OnInterstitialHidden;
  /// Set by the screen itself. Without one, nothing can be displayed.
  engine::Ref<AdScreen> screen;

  void ShowRewarded(AdRequest request);
  /// False when it failed to display.
  bool ShowInterstitial(const std::string& placement);
  /// The game paces its interstitials itself, so the stand-in only notes these. Seconds.
  void SetMinimumInterstitialInterval(float seconds) const;
  void SetInterstitialDelayAfterRewarded(float seconds) const;

  bool IsBannerReady() const;
  bool IsBannerShowing() const;
  void ShowBanner();
  void ShowCrossPromotion();
  void HideCrossPromotion();

 private:
  bool Show(AdRequest request, bool rewarded);
};

inline engine::RunGlobal<AdService> Ads;

}  // namespace services
