/*
 * Plays visits and whole days on stored or fresh settings and checks what they leave behind: pay,
 * tips, level number and what the hub shows. The tests drive the game through its player and reach
 * into the running GameManager for what no button offers, such as skipping a level or reloading
 * the scene.
 */
#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "screens/levels_menu.h"
#include "tests/core/quick_visit.h"

namespace playtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(LevelFlow, TheFirstDayPaysItsWayAndARelaunchGoesOn) {
  const TemporaryFolder folder;
  RunOptions options = QuickVisits();
  options.data_dir = folder.Path();
  int cash = 0;
  {
    Playthrough game{options};
    std::vector<int> takings;
    for (int customer = 0; customer < 5; ++customer) {
      game.ServeCustomer();
      // Both reads give the new total, while exchange hands back the old one and stores the new:
      // 68 - 0, then 143 - 68 = 75.
      takings.push_back(game.Stored("Cash") - std::exchange(cash, game.Stored("Cash")));
    }
    EXPECT_THAT(takings, ElementsAre(68, 75, 82, 90 + 4 * 60, 98)) << "the fourth is a VIP";
    EXPECT_EQ(game.Stored("GameVIPLevelNumber4"), 1);
    // Five customers lead only from level 1 to 5, because the VIP comes as an extra visit that
    // does not move the level number.
    EXPECT_EQ(game.Stored("GameLevelNumber"), 5);
    // Tips grow by 5 from 45. The missing 60 is the VIP's, which went into her own takings four
    // times over.
    EXPECT_EQ(game.Stored("DayCompleteTipCash"), 45 + 50 + 55 + 65);

    game.PlayUntil("CollectTips");
    // The sixth customer adds a tip of 70 to the 215 above, which makes 285. That customer's pay
    // is the 105 added below.
    const int tips = 285 * RunningGame()->m_RewardMultiplier;
    // The tips fall to zero when they are paid out, so the cash is compared only after that.
    game.PlayUntil([&] { return game.Stored("DayCompleteTipCash") == 0; });
    cash += 105 + tips;
    EXPECT_EQ(game.Stored("Cash"), cash);
    EXPECT_THAT(game.run.Traced("analytics", "publisher level_completed"), SizeIs(1 + 6));
  }

  Playthrough again{options};
  again.PlayUntil("Hub");
  EXPECT_TRUE(again.player.Sees("LEVEL 6"));
  EXPECT_TRUE(again.player.Sees("天数 2"));
  EXPECT_TRUE(again.player.Sees(std::to_string(cash)));
}

TEST(LevelFlow, ReplayingALevelKeepsTheProgress) {
  Playthrough game{QuickVisits({{"GameLevelNumber", 21}})};
  game.PlayUntil("Hub");
  game.player.Tap("Levels");
  game.player.Wait(0.5f);
  // Grid entries carry the level's own number: 20 is behind the player, while 21 is still to be
  // played and cannot be replayed.
  EXPECT_TRUE(game.player.CanTap("Grid/20"));
  EXPECT_FALSE(game.player.CanTap("Grid/21"));

  game.player.Tap("Grid/3");
  EXPECT_EQ(RunningGame()->CurrentLevel().m_LevelNumber, 3);
  EXPECT_EQ(RunningGame()->m_LevelsMenu->Refs.m_LevelBtnContainer->ChildCount(), 1);
  EXPECT_EQ(GameConst.CurrentCharacterTransform->LocalPosition(), Vec3{0});
  game.ServeCustomer();
  EXPECT_EQ(game.Stored("GameLevelNumber"), 21);
  // The replay pays what a new game's first customer pays, not the 82 that the third one brought
  // on the first day.
  EXPECT_EQ(game.Stored("Cash"), 68);
  EXPECT_TRUE(game.player.Sees("LEVEL 21"));
}

TEST(LevelFlow, SkippingAnUnlockLevelOpensNoEmptyReveal) {
  Store store{{"GameLevelNumber", 27}};
  // With these tools already unlocked, a reveal at the end of the level would have nothing to
  // show.
  for (int tool = 0; tool < 8; ++tool) store[fmt::format("UnlockedTool_{}", tool)] = 1;
  Playthrough game{QuickVisits(store)};
  game.PlayUntil("Hub");
  // This reference turns empty once the node is destroyed, which shows that the skipped customer
  // was removed.
  const Ref<Node> skipped = RunningGame()->m_Character;
  RunningGame()->OnSkipNormalLevel();
  game.ServeCustomer();
  EXPECT_FALSE(skipped);
  EXPECT_EQ(game.Stored("GameLevelNumber"), 29);
  EXPECT_THAT(game.run.Traced("log", "Tool Unlocks Level End"), IsEmpty());
}

TEST(LevelFlow, ReloadingTheScenePicksUpStoredChanges) {
  Playthrough game{QuickVisits()};
  game.PlayUntil("Hub");
  const Ref<GameManager> before = RunningGame();
  Settings.SetInt("GameLevelNumber", 12);
  before->ReloadGame();
  // The old manager has to be gone first, or the visit could still run on the scene that is being
  // replaced.
  game.player.WaitUntil([&] { return !before; });
  game.ServeCustomer();
  EXPECT_EQ(game.Stored("GameLevelNumber"), 13);
}

}  // namespace
}  // namespace playtest
