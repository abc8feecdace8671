// What videos pay for between customers: the day's tips and the gift pack.

#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "foundation/ads_manager.h"
#include "foundation/analytics_manager.h"
#include "foundation/burst_effects.h"
#include "foundation/cash_animation.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "gameplay/camera/camera_controller.h"
#include "meta/decor/saloon_view.h"
#include "meta/decor/upgrades_manager.h"
#include "meta/gift_pack_view.h"
#include "screens/day_completed_view.h"
#include "screens/main_menu_view.h"

namespace salon {

// Settles the day's tips and the gift pack, both of which the player can unlock with a video.
// tips_on_offer_ is raised here before the screen opens, and whichever comes first, declining or
// being paid, lowers it, so the tips are settled once. The gift pack works only while
// checkGiftScreen is set, and opening_gift_ blocks its buttons while a box opens. The tip offer
// and checkGiftScreen are tested again after the video, since either may have ended meanwhile.
void GameManager::ShowDayCompleteScreen() {
  m_DayCompletedView->m_RewardMultiplier = GenerateRewardMultiplier();
  tips_on_offer_ = true;
  m_DayCompletedView->Display();
  SoundsController::PlaySound(SoundType::ToolGift);
}

int GameManager::GenerateRewardMultiplier() { return m_RewardMultiplier = Random.Float(2, 3) <= 2.5f ? 1 : 2; }

void GameManager::CollectCoins() {
  // Lowers the flag in the same step as testing it, so a second tap neither moves on twice nor
  // asks for a second ad.
  if (!std::exchange(tips_on_offer_, false)) return;
  m_GameData->SetDayCompleteTipCash(0);
  HideDayCompleteScreenAndContinue();
  ShowInteretitialAds("tip_skip");
  AnalyticsManager::LogAdSkipEvent("tip");
}

void GameManager::ShowRewardedAds() {
  if (!tips_on_offer_) return;
  const auto pay = [this] {
    // The offer stands until this callback runs, so the player can still decline before then. If
    // the callback comes twice, only the first one pays.
    if (std::exchange(tips_on_offer_, false)) Start(PayTipsAfterVideo());
  };
  AdsManager::Instance()->ShowRewardedAd("DayComplete", {this, pay});
}

Routine GameManager::PayTipsAfterVideo() {
  constexpr Vec3 kJar{-111, -188, -1199};
  constexpr Vec3 kCashCounter{128, 421, 0};
  constexpr int kBanknotes = 10;

  co_await Seconds(0.2f);
  Clone(m_DayCompletedView->m_Refs.CashBurstAnimation, EventsManager.DoFireGetMainUIContainerEvent())
      ->AnimateCashLocalPosition(kJar, kCashCounter, kBanknotes);
  co_await Seconds(0.2f);
  SoundsController::PlayDelayedSound(SoundType::Kaching, 0.1f);
  co_await Seconds(1.8f);
  // The balance changes only here, 2.2 seconds after the start (0.2 + 0.2 + 1.8); until then the
  // tips exist only as the day's tip cash.
  AddRewardCash();
}

void GameManager::AddRewardCash() {
  // Tips of 120 with a multiplier of 2 add 240. SaveCash returns the new total, which the counter
  // then counts up to, and the tips may be zeroed only after this line has read them.
  const int total = m_GameData->SaveCash(m_GameData->DayCompleteTipCash() * m_RewardMultiplier);
  m_CashAnimation->AnimateCoins(m_MainMenuView->Refs.m_StartBtn, total);
  SoundsController::PlaySound(SoundType::TipOpen);
  m_GameData->SetDayCompleteTipCash(0);
  HideDayCompleteScreenAndContinue();
}

void GameManager::HideDayCompleteScreenAndContinue() {
  m_DayCompletedView->Hide();
  const Ref<UpgradesManager> catalogue = UpgradesManager::instance();
  if (!catalogue) {
    m_SaloonView->Display();
  } else if (catalogue->isUpgradesAvailable()) {
    // Unscaled, so the menu still opens after half a second if game time is slowed or stopped.
    tween::DelayedCall(catalogue, 0.5f, [catalogue] { catalogue->ShowUpgradesMenu(); }).Unscaled();
  } else {
    m_MainMenuView->Display();
    m_MainMenuView->ShowTextMessage("NO UPGRADES AVAILABLE...");
  }
  SoundsController::OnGameStart();
  AdsManager::Instance()->HideCrossPromo();
}

void GameManager::ShowRewardedAdOnSkin() {
  if (opening_gift_ || !checkGiftScreen) return;
  const auto open = [this] {
    if (checkGiftScreen) Start(OnGiftSkinUnlock());
  };
  AdsManager::Instance()->ShowRewardedAd("Gift", {this, open});
}

Routine GameManager::OnGiftSkinUnlock() {
  // Raised before the first wait, so that a tap during the opening animation finds the buttons
  // blocked.
  opening_gift_ = true;
  co_await m_GiftPackView->GiftPackOpenAnimation();
  --giftsAvailable;
  // Logs how many boxes have been opened so far: with 3 boxes, the first leaves 2 and logs 1, the
  // last leaves 0 and logs 3.
  AnalyticsManager::LogOpenedGiftCountEvent(kGiftBoxes - giftsAvailable);

  if (giftsAvailable <= 0) {
    m_GiftPackView->SetButtonStatus(true);
    cameraController->SetCameraState(GameStateCameraInfo::State::ToolsRack, false);
    ClaimGiftCash();
    // opening_gift_ is still set during this wait, so the close button cannot claim the cash a
    // second time.
    co_await Seconds(2);

    CloseGiftPack();
    cameraController->SetCameraState(GameStateCameraInfo::State::MainMenu, false);
    m_MainMenuView->ShowToolLabels(false);
  }
  opening_gift_ = false;
}

void GameManager::OnCloseGiftPackView() {
  if (opening_gift_ || !checkGiftScreen) return;
  // Closing the pack early still pays the gift cash, provided at least one box has been opened.
  if (giftsAvailable < kGiftBoxes) ClaimGiftCash();
  ShowInteretitialAds("gift_screen_skip");
  LogInfo("OnCloseGiftPackView");
  CloseGiftPack();
}

void GameManager::ClaimGiftCash() {
  if (!m_GiftPackView->cashSlotsEnabled) return;
  m_GiftPackView->m_Refs.cashAnimator->SetTrigger("ClaimReward");
  m_GameData->SaveCash(m_GiftPackView->giftUnlockCash);
  tween::DelayedCall(this, 0.2f, [this] { m_GiftPackView->m_Refs.cashEffect->Play(); });
}

void GameManager::CloseGiftPack() {
  m_GiftPackView->Hide();
  m_GiftPackView->ResetView();
  HapticsController.HeavyHapticImpact();
  // From here on both buttons, and a video callback that arrives late, do nothing.
  checkGiftScreen = false;
}

}  // namespace salon
