// The banner that a VIP arrives with.

#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/ads_manager.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "gameplay/camera/camera_controller.h"
#include "screens/main_menu_view.h"
#include "screens/reward_effects.h"
#include "screens/vip_request.h"

namespace salon {
namespace {

/// The local x at which a half of the banner, or the accept button's shine, is out of sight.
constexpr float kOffStage = 400;

}  // namespace

// The reset comes first, so that nothing of an earlier VIP's banner runs on under the new one.
// From here the steps chain themselves: the entrance ends in OfferVIP, which starts the wait for
// the skip button, and vip_step_ holds whichever step is pending.
void MainMenuView::PlayVIPEnterAnimation() {
  ResetVIPBanner();
  HideStartButtons();
  Refs.m_SettingsButton->Owner()->SetActive(false);

  const LevelData& level = GameManager::Instance()->CurrentLevel();
  Refs.m_SkipVIPButtonText->text = "NOPE!";
  Refs.m_StartVIPButtonText->text = VipAcceptTextOf(level);

  const std::optional<int> special = SpecialVipHeaderOf(level);
  // Exactly one of the two headers is active. The special one starts at scale zero because the
  // entrance grows it from there.
  Refs.VipSimpleHeader->SetActive(!special);
  Refs.SpecialVipHeader->SetActive(special.has_value());
  if (special) {
    Refs.SpecialVipHeaderTransform->SetLocalScale(0);
    Refs.SpecialVipIcon->sprite = Refs.SpecialVipImages.at(*special);
    Refs.SpecialVipIcon->SetNativeSize();
  }
  ShowVIPBanner(special.has_value());
}

void MainMenuView::ResetVIPBanner() {
  // The pending step is killed before anything is hidden, since its completion would bring the
  // rays or buttons back. The rays and the glow need kills of their own: their endless tweens are
  // not held by vip_step_.
  vip_step_.Kill();
  vip_button_idle_.Kill();
  tween::Kill(Refs.rays);
  tween::Kill(Refs.borderGlow);
  for (const Ref<Node>& node : {Refs.VIPBanner, Refs.requestBox, Refs.rays}) node->SetActive(false);
  Refs.borderGlow->Owner()->SetActive(false);
  Refs.vipBannerLeft->SetLocalPosition(WithX(Refs.vipBannerLeft->LocalPosition(), -kOffStage));
  Refs.vipBannerRight->SetLocalPosition(WithX(Refs.vipBannerRight->LocalPosition(), kOffStage));
  Refs.vipLogo->Owner()->Scaled(2)->SetActive(false);
  Refs.vipLogo->SetAlpha(0);
  EventsManager.DoFireUpdateWaitingAreaBlurStateEvent(false);
}

void MainMenuView::ShowVIPBanner(bool special) {
  Refs.VIPBanner->SetActive(true);
  const Sequence entrance = tween::NewSequence(this);
  if (special) {
    // The offer follows after 1.2 + 0.5 + 0.5 = 2.2 seconds here, and after 0.65 + 0.3 + 0.3 + 0.5
    // = 1.75 seconds with the plain logo, whose fade runs alongside its scaling and adds no time.
    entrance.AppendInterval(1.2f).Append(tween::Scale(Refs.SpecialVipHeaderTransform, 0.35f, 0.5f).Ease(Ease::OutBack));
  } else {
    const Ref<Node> logo = Refs.vipLogo->Owner();
    logo->SetActive(true);
    entrance.AppendInterval(0.65f)
        .Append(tween::Scale(logo, 0.33f, 0.3f).Ease(Ease::InCubic))
        .Join(tween::Fade(Refs.vipLogo, 1, 0.2f))
        .Append(tween::PunchScale(logo, Vec3{0.05f}, 0.3f, {.vibrato = 2}).Ease(Ease::InCubic));
  }
  vip_step_ = entrance.AppendInterval(0.5f).OnComplete([this] { OfferVIP(); });
}

void MainMenuView::OfferVIP() {
  Refs.rays->SetActive(true);
  TurnForever(Refs.rays, 360, 6);
  AnalyticsManager::LogRVEventShown("VipCharacters");
  HoldBackSkipButton();
}

void MainMenuView::HoldBackSkipButton() {
  Refs.m_SkipVIPCustomerButton->Owner()->SetActive(false);
  Refs.m_StartVIPCustomerButton->Owner()->SetActive(true);
  // In the upgrade view the skip button stays hidden, because the wait that would show it is not
  // started.
  if (CameraRig()->isUpgradeView) {
    Refs.requestBox->SetActive(false);
    return;
  }
  // Both callers run from the completion of the step that vip_step_ held, so no live tween is lost
  // by overwriting it.
  vip_step_ = WaitBeforeSkip(Refs.waitSpinner->Owner(), Refs.m_SkipVIPCustomerButton->Owner());
}

void MainMenuView::OnStartVIPCustomerButtonClicked() {
  AdsManager::Instance()->ShowRewardedAd("VipCharacter", {this, &MainMenuView::OnStartButtonClicked});
}

void MainMenuView::RewardedVideoLoaded() {
  if (Refs.m_StartVIPCustomerButton->Owner()->ActiveSelf()) PlayVIPButtonIdleAnimation();
}

void MainMenuView::PlayVIPButtonIdleAnimation() {
  const Ref<Node> shine = Refs.m_VIPButtonShine;
  // Without the kill, a second call would leave two loops moving the same shine. One round lasts
  // 0.5 + 1 + 1 + 0.4 + 1 = 3.9 seconds.
  vip_button_idle_.Kill();
  shine->SetLocalPosition(WithX(shine->LocalPosition(), -kOffStage));
  vip_button_idle_ =
      tween::NewSequence(this)
          .AppendInterval(0.5f)
          .Append(tween::MoveLocalX(shine, kOffStage, 1).Ease(Ease::Linear))
          .AppendInterval(1)
          .Append(tween::PunchScale(Refs.m_StartVIPCustomerButton->Owner(), Vec3{0.05f}, 0.4f, {.vibrato = 1}))
          .AppendInterval(1)
          .Loops(kForever);
}

void MainMenuView::PopupChatButtble() {
  const auto& requests = GameConst.VIPRequestsText;
  Refs.vipStatement->text = requests[Wrap(GameConst.m_PickAvatar, static_cast<int>(requests.size()))];
  tween::Kill(Refs.borderGlow);
  Refs.borderGlow->Owner()->SetActive(true);
  Refs.borderGlow->SetAlpha(0);
  tween::Fade(Refs.borderGlow, 1, 1).Loops(kForever, Loop::Yoyo);

  // This drops a running entrance or skip wait; the skip wait then starts afresh once the request
  // box is up.
  vip_step_.Kill();
  vip_step_ = tween::DelayedCall(this, 1.5f, [this] {
    Refs.rays->SetActive(false);
    Refs.requestBox->SetActive(true);
    // This has to follow the activation of the request box, which it hides again in the upgrade
    // view.
    HoldBackSkipButton();
  });
}

}  // namespace salon
