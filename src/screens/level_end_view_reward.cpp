// The tool's progress, and the choice of the reward.

#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/ads_manager.h"
#include "foundation/burst_effects.h"
#include "foundation/cash_animation.h"
#include "foundation/events_manager.h"
#include "foundation/extension_methods.h"
#include "foundation/sounds_controller.h"
#include "gameplay/gameplay_controller.h"
#include "screens/level_end_bonus_reward_view.h"
#include "screens/level_end_rewards_bar_view.h"
#include "screens/level_end_tool_progress_bar_view.h"
#include "screens/level_end_view.h"
#include "screens/tools_unlock_view.h"

namespace salon {

// The first two buttons only announce the click and fly coins. The panel's four settle the reward:
// continuing takes the maximum, skipping takes what was earned, and the other two go through a
// video first.
void LevelEndView::BindRewardButtons() {
  const auto announce = [this](Ref<Button> button, const Event<>& event) {
    AddListener(button, {this, [this, button, &event] {
                           // Raised first, so that cash a listener stores is already in the amount
                           // that `LoadCash` returns.
                           event.Raise();
                           AnimateCoins(button->Owner(), GameManager::Instance()->m_GameData->LoadCash());
                         }});
  };
  announce(refs.m_CollectButton, OnCollectButtonClickEvent);
  announce(refs.m_AdsButton, OnAdsButtonClickEvent);

  LevelEndBonusRewardView& panel = *refs.m_BonusRewardView;
  panel.m_Continue->OnClick.Add(this, [this] { CloseOffer(maxEarnableReward); });
  panel.m_Skip->OnClick.Add(this, [this] { CloseOffer(levelReward); });
  panel.m_Earn7xButton->OnClick.Add(this, [this] { OfferVideo("Earn7x", &LevelEndView::OnSevenfoldEarned); });
  panel.m_EarnMax->OnClick.Add(this, [this] { OfferVideo("EarnMax", &LevelEndView::OnMaximumEarned); });
}

// With a reward of 200 and a bonus of 300, a VIP level shows £500 in one text, while other levels
// show £300 and a total of 500 in separate ones.
void LevelEndView::ShowCashAmounts() {
  const Ref<GameManager> game = GameManager::Instance();
  const int bonus = game->m_GameData->VIPCustomerCashBonus;
  refs.m_EarnedCashText->text = fmt::format("£{}", m_LevelCashReward);
  if (game->isVIPLevel) {
    refs.m_VIPEarnedCashText->text = fmt::format("£{}", m_LevelCashReward + bonus);
  } else {
    refs.m_VIPCustomerBonusCashText->text = fmt::format("£{}", bonus);
    refs.totalCashEarnedFromVIPCustomer->text = std::to_string(m_LevelCashReward + bonus);
  }
  // Diamonds take the place of the cash total, which is hidden even though it may just have been
  // written.
  if (GameConst.IsDiamondUpgradesMetaFile) {
    refs.diamondsEarnedFromVIPCustomer->text = std::to_string(game->m_GameData->VIPCustomerDiamondBonus());
    refs.diamondsEarnedFromVIPCustomer->Owner()->SetActive(true);
    refs.totalCashEarnedFromVIPCustomer->Owner()->SetActive(false);
  }
}

// VIP levels leave the tool's progress alone.
Routine LevelEndView::HandleToolUnlockView() {
  const Ref<ToolsUnlockView> unlocks = GameManager::Instance()->m_ToolsUnlock;
  if (!GameManager::Instance()->isVIPLevel && !unlocks->AllToolsUnlocked()) {
    // Has to come before the reads below, which take the percentage before and after this step for
    // the bar to run between.
    unlocks->UpdateToolsProgress();
    co_await Seconds(0.5f);
    if (unlocks->HasCurrentTool()) {
      const ToolUnlockData tool = unlocks->CurrentToolToUnlockData();
      refs.m_ToolProgressView->Owner()->SetActive(true);
      refs.m_ToolProgressView->UpdateToolProgresssBar(tool.ToolIndex, tool.toolName, unlocks->currentToolLastPercentage,
                                                      unlocks->currentToolsPercentage);
    }
  }
  // Asked again after the update, so if that unlocked the last tool the wait is the short one.
  co_await Seconds(unlocks->AllToolsUnlocked() ? 0.5f : 1.5f);
}

// Takes `m_LevelCashReward` as the level's base pay and derives both amounts from it. The player's
// choice later overwrites that field, so running this again without a fresh value would compute
// from the payout.
Routine LevelEndView::HandleEarnedBonusView() {
  const Ref<GameManager> game = GameManager::Instance();
  const Ref<GameplayController> play = game->m_Gameplay;
  const LevelReward reward = ComputeLevelReward(m_LevelCashReward, {play->LevelBonus, play->TotolBonusPoints},
                                                {play->JewelaryBonus, play->TotalJewelaryBonus});
  levelReward = reward.earned;
  maxEarnableReward = reward.most;
  ToolUnlockViewRoutine = {};
  // Clicks count for nothing until the panel has been filled, at the end of this routine.
  offer_is_open_ = false;
  co_await Seconds(0.65f);

  const Ref<LevelEndBonusRewardView> panel = refs.m_BonusRewardView;
  panel->Owner()->SetActive(true);
  if (game->isVIPLevel) {
    // With a most of 200 and a bonus of 300 the panel is told 500 and 200. `maxEarnableReward`
    // stays at 200, without the bonus.
    const int paid = reward.most + game->m_GameData->VIPCustomerCashBonus;
    refs.m_VIPEarnedCashText->text = fmt::format("£{}", paid);
    panel->HandleNoExtraReward(paid, reward.most);
  } else {
    panel->HandleMaxEarnedScenario(0, reward.most);
  }
  offer_is_open_ = true;
}

// Tests and closes the offer in one step, so a second click returns before it can change the
// amount.
void LevelEndView::CloseOffer(int cash) {
  if (!std::exchange(offer_is_open_, false)) return;
  m_LevelCashReward = cash;
  refs.m_BonusRewardView->Handle2xDone();
}

// The offer stays open while the video runs, so a player who gets no reward can still choose. It
// is therefore checked again when the reward arrives, as another button may have closed it by
// then.
void LevelEndView::OfferVideo(const std::string& placement, void (LevelEndView::*on_reward)()) {
  if (!offer_is_open_) return;
  const auto reward = [this, on_reward] {
    if (offer_is_open_) (this->*on_reward)();
  };
  AdsManager::Instance()->ShowRewardedAd(placement, {this, reward});
}

// Multiplies the maximum, not what was earned.
void LevelEndView::OnSevenfoldEarned() {
  constexpr int kBanknotes = 10;
  // Closed at once, although the panel stays for 2.5 seconds more, so that no other button can
  // replace the amount during the animation.
  offer_is_open_ = false;
  m_LevelCashReward = LevelEndBonusRewardView::kVideoFactor * maxEarnableReward;
  SoundsController::PlayDelayedSound(SoundType::Kaching, 0.1f);
  const Vec3 point = refs.m_BonusRewardView->CashLandingPoint();
  Clone(refs.CashBurstAnimation, EventsManager.DoFireGetMainUIContainerEvent())
      ->AnimateCashInverse(point, point, kBanknotes);
  tween::DelayedCall(this, 2.5f, [this] { refs.m_BonusRewardView->Handle2xDone(); });
}

// Only changes what the panel shows. The offer stays open, and the maximum is booked when the
// continue button reaches `CloseOffer`.
void LevelEndView::OnMaximumEarned() {
  refs.m_BonusRewardView->HandleMaxEarnedScenario(levelReward, maxEarnableReward);
}

void LevelEndView::AnimateCoins(Ref<Node> origin, int amount) {
  GameManager::Instance()->m_CashAnimation->AnimateCoins(origin, amount);
}

// The old bar is cleared first, so its parts do not remain beside the new one. A gift level of -1
// is passed on as it is.
void LevelEndView::UpdateLevelRewards() {
  refs.m_LevelEndRewardsBarView->ClearBar();
  refs.m_LevelEndRewardsBarView->CreateBar(GameManager::Instance()->m_GameData->m_LevelNumber, m_GiftUnlockLevel,
                                           m_ToolUnlockData.unlockAtLevel,
                                           PictureOfTool(refs.m_ToolIcons, m_ToolUnlockData.ToolIndex));
}

// Uses the same level numbers as `UpdateLevelRewards`, which has to have built the bar before.
void LevelEndView::AnimateLevelRewardsBar() {
  refs.m_LevelEndRewardsBarView->AnimateBar(GameManager::Instance()->m_GameData->m_LevelNumber, m_GiftUnlockLevel,
                                            m_ToolUnlockData.unlockAtLevel);
}

}  // namespace salon
