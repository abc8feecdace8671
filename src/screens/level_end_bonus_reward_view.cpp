/*
 * Computes what a level pays and counts the amount up on a badge while a bar fills beside it. The
 * three scenario methods all go through CountUp, which clears the old offers, sets the bar and
 * returns its tween, so that a caller can hang the next step on its completion. An offer has to be
 * made after CountUp, because that call switches the offer buttons off.
 */
#include "screens/level_end_bonus_reward_view.h"

#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/level_end_view.h"
#include "screens/reward_effects.h"

namespace salon {
namespace {

constexpr Vec2 kBadgePlace{0, -65};
constexpr float kContinueScale = 0.7f;
constexpr float kShineReach = 450;

std::string TabbedAmount(int cash) { return fmt::format("£\t{}", cash); }

void Swell(Ref<Node> node) { tween::PunchScale(node, Vec3{0.1f}, 1, {.vibrato = 1, .elasticity = 0}); }

void Offer(Ref<Button> button) {
  button->Owner()->SetActive(true);
  Swell(button->Owner());
}

}  // namespace

// With cash 100, placements 2 of 3 and jewellery 20 of 50, the start is 120 earned of 150. The
// share adds ceil(66.7) = 67, making 187 earned, and the most grows by 100 times RewardBonus.
// Without possible placements the share is skipped, which also avoids dividing by zero.
LevelReward ComputeLevelReward(int cash, BonusScore placements, BonusScore jewellery) {
  LevelReward reward{cash + jewellery.achieved, cash + jewellery.possible};
  if (placements.possible >= 1) {
    const float share = static_cast<float>(placements.achieved) / static_cast<float>(placements.possible);
    reward.earned += static_cast<int>(std::ceil(share * static_cast<float>(cash)));
    reward.most += cash * GameConst.RewardBonus;
  }
  // Rounding up, or a score above its possible value, must not lift the earned amount over the
  // most.
  reward.earned = std::min(reward.earned, reward.most);
  return reward;
}

void LevelEndBonusRewardView::HandleMaxEarnedScenario(int initValue, int total) {
  LogInfo("Test_HandleMaxEarnedScenario");
  // The shine may still be sweeping from HandleNoExtraReward, the method that starts it.
  shine_.Kill();
  m_EarnedRewardShine->Owner()->SetActive(false);
  DressBadge(Rgb(0x9eb2af), Rgb(0x748483), 1);
  m_EarnedRewardText->text = TabbedAmount(initValue);
  CountUp(initValue, total, total, 2).OnComplete([this] {
    // The count ends at the total, so the bar is full and its moving marker has nothing left to
    // show.
    incBar->Owner()->SetActive(false);
    Swell(m_EarnedRewardText->Owner());
  });
  m_RewardAmount7x->text = TabbedAmount(kVideoFactor * total);
  // Offered at once, while the count is still running; HandleEarnMaxScenario waits for the end of
  // its count and another 0.5 s.
  Offer(m_Earn7xButton);
}

void LevelEndBonusRewardView::HandleNoExtraReward(int paid, int total) {
  LogInfo("Test_HandleNoExtraReward");
  DressBadge(Rgb(0x00d401), Rgb(0x03a245), 1.4f);
  m_EarnedRewardShine->Owner()->SetActive(true);
  shine_.Kill();
  shine_ = SweepShine(m_EarnedRewardShine, kShineReach);
  m_EarnedRewardText->text = "$0";
  CountUp(0, paid, total, 1.5f);
}

void LevelEndBonusRewardView::HandleEarnMaxScenario(int earned, int total) {
  LogInfo("Test_HandleEarnMaxScenario");
  m_EarnedRewardText->text = "$0";
  CountUp(0, earned, total, 1.5f).OnComplete([this] { tween::DelayedCall(this, 0.5f, [this] { Offer(m_EarnMax); }); });
}

void LevelEndBonusRewardView::TurnOffStuff() {
  m_TotalReward->Owner()->SetActive(false);
  for (const Ref<Button>& button : {m_EarnMax, m_Skip, m_Earn7xButton}) button->Owner()->SetActive(false);
}

void LevelEndBonusRewardView::Handle2xDone() {
  Owner()->SetActive(false);
  GameManager::Instance()->UpdateLevelNumber();
  m_LevelEndView->OnDoneButtonClicked();
}

Vec3 LevelEndBonusRewardView::CashLandingPoint() const {
  return m_Earn7xButton->Owner()->Position() + Vec3{-2, 0.4f, 0};
}

void LevelEndBonusRewardView::OnDisable() { shine_.Kill(); }

void LevelEndBonusRewardView::DressBadge(Color fill, Color shadow, float scale) {
  m_EarnedRewardFill->color = fill;
  m_EarnedRewardShadow->color = shadow;
  m_EarnedReward->Owner()->SetLocalScale({scale, scale, 1});
  m_Continue->Owner()->SetLocalScale({kContinueScale, kContinueScale, 1});
}

Tween LevelEndBonusRewardView::CountUp(int from, int to, int total, float seconds) {
  TurnOffStuff();
  m_EarnedReward->SetAnchoredPosition(kBadgePlace);
  m_Continue->Frame()->SetAnchoredPosition({0, 0});
  m_TotalReward->text = TabbedAmount(total);
  incBar->Owner()->SetActive(true);

  const auto fill_to = [this, total](int cash) {
    // A total of 0 counts as a full bar instead of dividing by zero. With 60 of 80 the fill is
    // 0.75, and on a filler 400 wide the marker sits at x = 300. The clamp keeps it on the bar if
    // the cash exceeds the total.
    m_RewardFiller->fill = total > 0 ? Clamp01(static_cast<float>(cash) / static_cast<float>(total)) : 1;
    incBar->SetAnchoredPosition({m_RewardFiller->fill * m_RewardFiller->Frame()->Extent().x, -6});
  };
  // Puts the bar at its starting point without waiting for the tween's first step.
  fill_to(from);
  // Two counts at once would write to the same text and bar in turn.
  count_.Kill();
  // The tween outlives this call, so fill_to is captured by copy; a reference to the local would
  // dangle.
  count_ = tween::Value(this, from, to, seconds, [this, fill_to](int cash) {
    m_EarnedRewardText->text = TabbedAmount(cash);
    fill_to(cash);
  });
  return count_.Ease(Ease::OutCirc);
}

}  // namespace salon
