/*
 * Plays full-screen house advertisements one at a time and switches the banner and cross-promotion
 * strips. A request enters through AdService, whose private Show either refuses it or hands it to
 * the AdScreen that registered itself in Ads. The screen holds the request while the card is up,
 * which also marks it as busy, and counts the time in OnUpdate. Close ends it, and the request's
 * callbacks carry the outcome back to the caller.
 */
#include "services/advertisements.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/services.h"

namespace services {
namespace {

void Report(bool rewarded, const AdRequest& request, const char* what) {
  engine::Trace("ad", fmt::format("{} {} {}", rewarded ? "rewarded" : "interstitial", request.placement, what));
}

/// Shows or hides a strip, and reports it if that is a change.
void Switch(engine::Ref<engine::Node> strip, const char* name, bool shown) {
  if (strip->ActiveSelf() == shown) return;
  strip->SetActive(shown);
  engine::Trace("ad", fmt::format("{} {}", name, shown ? "displayed" : "hidden"));
}

}  // namespace

void AdScreen::OnCreate() {
  Ads.screen = this;
  close_button->OnClick.Add(this, [this] { Close(false); });
}

void AdScreen::Show(AdRequest request, bool rewarded) {
  request_ = std::move(request);
  rewarded_ = rewarded;
  elapsed_ = 0;
  reward_note->SetActive(rewarded);
  // Needs rewarded_ and elapsed_ to be set already, since Length() picks 3 or 5 seconds by the
  // former.
  ShowTime();
  card->SetActive(true);
  engine::Input.SetModal(true);
  Report(rewarded_, *request_, "displayed");
  request_->on_displayed();
}

void AdScreen::OnUpdate() {
  if (!request_) return;
  elapsed_ += engine::Time.UnscaledDelta();
  if (elapsed_ >= Length()) return Close(true);
  ShowTime();
}

void AdScreen::ShowTime() {
  // Rounds up, so a rewarded card begins at 3, still reads 1 after 2.9 seconds, and never reaches
  // 0, because OnUpdate closes it first.
  countdown->text = std::to_string(static_cast<int>(std::ceil(Length() - elapsed_)));
  if (progress) progress->fill = elapsed_ / Length();
}

void AdScreen::Close(bool ran_to_end) {
  // The button, the timer and OnDisable all lead here, so a call with no request must do nothing.
  // During shutdown the callbacks are skipped too.
  if (!request_ || engine::IsShuttingDown()) return;
  // The callbacks may ask for the next advertisement.
  const AdRequest request = *std::exchange(request_, std::nullopt);
  // Worked out before the callbacks run, because on_hidden may show another advertisement and so
  // overwrite rewarded_.
  const bool earned = rewarded_ && ran_to_end;
  if (card) card->SetActive(false);
  // Must precede the callbacks: an advertisement shown from on_hidden turns modal input on again,
  // and a later reset would undo that.
  engine::Input.SetModal(false);
  Report(rewarded_, request, "hidden");
  request.on_hidden();
  if (!earned) return;
  // Passes true instead of rewarded_, which may by now belong to the next advertisement.
  Report(true, request, "earned");
  request.on_reward();
}

void AdService::ShowRewarded(AdRequest request) { Show(std::move(request), true); }

bool AdService::ShowInterstitial(const std::string& placement) {
  return Show({.placement = placement,
               .on_displayed = [this] { OnInterstitialDisplayed.Raise(); },
               .on_hidden = [this] { OnInterstitialHidden.Raise(); }},
              false);
}

bool AdService::Show(AdRequest request, bool rewarded) {
  const bool set_to_fail = rewarded ? Config().ads.rewarded_fails : Config().ads.interstitial_fails;
  // The null check must come before the calls on screen. A request is not queued: it fails at
  // once, and the advertisement already showing goes on.
  if (set_to_fail || !screen || !screen->IsRunning() || screen->IsShowing()) {
    engine::LogWarning("The advertisement for \"{}\" could not be shown", request.placement);
    Report(rewarded, request, "failed");
    request.on_failed();
    return false;
  }
  screen->Show(std::move(request), rewarded);
  return true;
}

void AdService::SetMinimumInterstitialInterval(float seconds) const {
  engine::Trace("ad", fmt::format("minimum interstitial interval {}", seconds));
}

void AdService::SetInterstitialDelayAfterRewarded(float seconds) const {
  engine::Trace("ad", fmt::format("interstitial delay after rewarded {}", seconds));
}

bool AdService::IsBannerReady() const { return Config().ads.banner && screen; }

bool AdService::IsBannerShowing() const { return screen && screen->banner->ActiveSelf(); }

void AdService::ShowBanner() {
  if (IsBannerReady()) Switch(screen->banner, "banner", true);
}

void AdService::ShowCrossPromotion() {
  if (screen && Config().ads.cross_promotion) Switch(screen->cross_promotion, "cross-promotion", true);
}

void AdService::HideCrossPromotion() {
  if (screen) Switch(screen->cross_promotion, "cross-promotion", false);
}

}  // namespace services
