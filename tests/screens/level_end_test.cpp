/*
 * Plays visits through a scripted player and checks the screens that follow a finished level: the
 * reward and VIP panels, the tool unlock and the tips at the end of a day. A test builds a
 * Playthrough from saved values, advances it to a named control and compares what the screen
 * prints with what ends up in the store. Screen() reads the running game, so the Playthrough has
 * to come first. The waits are needed because panels and payments take game time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/gameplay_controller.h"
#include "screens/day_completed_view.h"
#include "screens/level_end_bonus_reward_view.h"
#include "screens/level_end_tool_progress_bar_view.h"
#include "screens/level_end_view.h"
#include "screens/tools_shelf_view.h"
#include "screens/tools_unlock_view.h"
#include "tests/core/quick_visit.h"

namespace playtest {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The level overwrites a GameLevelNumber already in store, so callers pass only their other saved
// values.
RunOptions AtLevel(int level, Store store = {}) {
  store["GameLevelNumber"] = level;
  return QuickVisits(std::move(store));
}

LevelEndRefs& Screen() { return RunningGame()->m_LevelEnd->refs; }

// The wait gives the panel time to settle, so that its texts are compared as final amounts.
void ReachReward(Playthrough& game) {
  game.PlayUntil("Continue");
  game.player.Wait(2.2f);
}

TEST(LevelEnd, ShowsTheVisitAndPaysOnceForADoubleTap) {
  Playthrough game{AtLevel(2)};
  ReachReward(game);
  const int hearts = RunningGame()->m_Gameplay->GetCollectedHearts();
  EXPECT_EQ(Screen().LikeText->text, std::to_string(hearts));
  // Hearts are taken out of 100, so 50 of them would fill half of the image.
  EXPECT_NEAR(Screen().SatisfactionFiller->fill, hearts / 100.0f, 1e-4f);
  EXPECT_EQ(Screen().m_ToolProgressView->m_ProgressPercentage->text, "33%");
  EXPECT_EQ(Screen().m_BonusRewardView->m_EarnedRewardText->text, "£\t68");
  EXPECT_EQ(Screen().m_buttonText->text, "DONE");
  EXPECT_THAT(game.run.Traced("analytics", "Earn7x"), testing::Not(IsEmpty()));

  // The Ref turns false once she is destroyed, which the last check relies on.
  const Ref<Node> customer = RunningGame()->m_Character;
  // Both taps use the position found before the first one, so the second does not depend on the
  // control still being found.
  const Vec2 button = *game.player.FindControl("Continue");
  game.player.Tap(button);
  game.player.Tap(button);
  game.PlayUntil("Hub");
  game.player.Wait(4);
  // A second payment would leave 136 here, and a second advance would leave level 4 below.
  EXPECT_EQ(game.Stored("Cash"), 68);
  EXPECT_EQ(game.Stored("GameLevelNumber"), 3);
  EXPECT_FALSE(customer) << "she has walked out";
}

TEST(LevelEnd, OnlyAWatchedVideoPaysWhatItsButtonSays) {
  Playthrough game{AtLevel(2)};
  game.moves.covers.clear();
  ReachReward(game);
  // 476 is 7 times the 68 that the same level pays without a video.
  EXPECT_EQ(Screen().m_BonusRewardView->m_RewardAmount7x->text, "£\t476");
  game.player.Tap("Earn7x");
  // This video is closed early, so the cash must still be 0 afterwards.
  game.player.Tap("CloseAd");
  game.player.Wait(3);
  EXPECT_EQ(game.Stored("Cash"), 0);

  game.player.Tap("Earn7x");
  game.player.Wait(3.2f);
  // The panel stays up while the banknotes fly, but the choice is made.
  game.player.Tap("Continue");
  game.player.Wait(3);
  // Had Continue paid as well, the store would hold 476 + 68 = 544.
  EXPECT_EQ(game.Stored("Cash"), 476);
  EXPECT_EQ(game.Stored("GameLevelNumber"), 3);
}

TEST(LevelEnd, VipPanelCountsToWhatIsPaid) {
  Playthrough game{AtLevel(4)};
  ReachReward(game);
  ASSERT_TRUE(RunningGame()->isVIPLevel);
  EXPECT_FALSE(game.player.Sees("Earn7x"));
  // Both texts are copied before the tap and compared with the store after it.
  const std::string counted = Screen().m_BonusRewardView->m_EarnedRewardText->text;
  const std::string tagged = Screen().m_VIPEarnedCashText->text;
  game.player.Tap("COLLECT");
  EXPECT_EQ(counted, fmt::format("£\t{}", game.Stored("Cash")));
  EXPECT_EQ(tagged, fmt::format("£{}", game.Stored("Cash")));
}

TEST(ToolUnlock, EitherButtonGivesTheToolAndTheVideoShowsTheShelf) {
  for (const std::string_view button : {"UnlockTool", "SkipTool"}) {
    Playthrough game{AtLevel(1)};
    game.PlayUntil("ToolUnlock");
    EXPECT_FALSE(game.player.Sees("SkipTool"));
    game.player.Tap(button);
    game.player.Wait(2.5f);
    EXPECT_EQ(game.Stored("UnlockedTool_1"), 1);
    // The buttons differ in two ways: UnlockTool shows the shelf and traces no ad_skipped, while
    // SkipTool traces it and leaves the shelf hidden.
    EXPECT_EQ(RunningGame()->m_ToolShelfView->IsShown(), button == "UnlockTool");
    EXPECT_EQ(game.run.Traced("analytics", "ad_skipped").empty(), button == "UnlockTool");

    game.PlayUntil("Hub");
    const Ref<ToolsUnlockView> unlocks = RunningGame()->m_ToolsUnlock;
    // ToolsUnlocked is a count and the slots start at 0, so with 2 unlocked, slot 1 has its own
    // sprite and slot 2 still the empty one.
    EXPECT_EQ(unlocks->ToolsUnlocked, 2);
    EXPECT_EQ(unlocks->toolShelfPositions[1]->m_toolIcon->sprite, unlocks->toolSprites[1]);
    EXPECT_EQ(unlocks->toolShelfPositions[2]->m_toolIcon->sprite, unlocks->emptySprites[2]);
  }
}

TEST(ToolUnlock, PastTheLastToolThereIsNoBarAndNoReveal) {
  Playthrough game{AtLevel(28)};
  ReachReward(game);
  // Rules out the VIP panel as the reason for the missing bar.
  ASSERT_FALSE(RunningGame()->isVIPLevel);
  EXPECT_FALSE(Screen().m_ToolProgressView->Owner()->ActiveSelf());
  game.PlayUntil("Hub");
  EXPECT_THAT(game.run.Traced("analytics", "ToolUnlock"), IsEmpty());
  // Has is stricter than reading a 0: no flag may have been written.
  EXPECT_FALSE(Settings.Has("UnlockedTool_0"));
}

TEST(DayEnd, PaysTheAmountOnTheJarAfterAVideo) {
  Playthrough game{AtLevel(5, {{"DayCompleteTipCash", 75}})};
  ReachReward(game);
  EXPECT_EQ(Screen().m_buttonText->text, "NEXT");
  game.PlayUntil("CollectTips");
  const Ref<DayCompletedView> jar = RunningGame()->m_DayCompletedView;
  // The jar starts with 75 saved and has 120 after this visit, 45 more. The multiplier applies to
  // the whole sum.
  const int tips = 120 * jar->m_RewardMultiplier;
  EXPECT_EQ(jar->m_Refs.m_CashText->text, fmt::format("£{}", tips));
  EXPECT_EQ(jar->m_Refs.m_DayCompleteText->text, "天数 1 !");
  EXPECT_FALSE(game.player.Sees("DeclineTips"));

  // Read just before the tap, so that the difference is the tips alone.
  const int cash = game.Stored("Cash");
  game.player.Tap("CollectTips");
  game.player.Wait(3);
  EXPECT_FALSE(jar->IsShown());
  EXPECT_EQ(game.Stored("Cash"), cash + tips);
  EXPECT_THAT(game.run.Traced("ad", "DayComplete earned"), SizeIs(1));
}

}  // namespace
}  // namespace playtest
