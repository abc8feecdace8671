/*
 * Works the password-protected debug menu through the game's own buttons, then checks the level
 * generator and the weighted draw by direct calls. The fixture holds one playthrough and puts the
 * password into the environment; Unlock goes through Open to the password field, and the tests
 * carry on from there. What the menu changes is judged by the stored settings and by what the
 * player can see.
 */
#include <cstdlib>

#include "core/debug/screen_logger.h"
#include "core/game_const.h"
#include "core/game_level_generator.h"
#include "core/weighted_random_selection.h"
#include "engine/frame.h"
#include "tests/core/quick_visit.h"

namespace playtest {
namespace {

constexpr const char* kPasswordVariable = "SALON_DEBUG_PASSWORD";

class DebugMenu : public testing::Test {
 protected:
  // Members are built before this body runs, so the variable is set only once `game` exists, and
  // the menu has to look it up later than that.
  DebugMenu() { setenv(kPasswordVariable, "Sesame42", 1); }
  ~DebugMenu() override { unsetenv(kPasswordVariable); }

  // Serves a menu that was unlocked before as well: the same seven taps then lead to the menu
  // itself instead of the password field.
  void Open() {
    game.PlayUntil("Hub");
    player.Tap("Gear");
    player.Tap("Settings");
    TapTimes("Version", 7);
  }
  void TapTimes(std::string_view name, int times) {
    for (int i = 0; i < times; ++i) player.Tap(name);
  }
  void Enter(std::string_view field, std::string text, std::string_view button) {
    player.Tap(field);
    player.Type(std::move(text));
    player.Tap(button);
  }
  void Unlock() {
    Open();
    Enter("PasswordField", "Sesame42", "OK");
  }

  // Has to be declared before `player`, which refers into it.
  Playthrough game{QuickVisits()};
  Player& player = game.player;
};

TEST_F(DebugMenu, WithoutAConfiguredPasswordNothingOpensIt) {
  unsetenv(kPasswordVariable);
  Open();
  // Nothing has been typed yet: an empty entry must not pass for a password that is not set.
  player.Tap("OK");
  EXPECT_TRUE(player.Sees("Password Incorrect"));
  Enter("PasswordField", "Sesame42", "OK");
  EXPECT_FALSE(player.Sees("SAVE"));
}

TEST_F(DebugMenu, SavesALevelAndGivesCashWithoutOverflowAndAsksOnlyOnce) {
  Unlock();
  Enter("LevelField", "5", "SAVE");
  EXPECT_EQ(game.Stored("GameLevelNumber"), 15);
  Enter("LevelField", "0", "SAVE");
  EXPECT_TRUE(player.Sees("Saving Failed"));
  EXPECT_EQ(game.Stored("GameLevelNumber"), 15);
  // The sum has to stop at the largest 32-bit number instead of wrapping round.
  TapTimes("MORE CASH", 23);
  EXPECT_EQ(game.Stored("Cash"), INT32_MAX);

  player.Tap("CloseDebug");
  Open();
  EXPECT_TRUE(player.CanTap("SAVE"));
  for (const TraceLine& line : game.run.TraceLines()) EXPECT_EQ(line.text.find("Sesame"), std::string::npos);
}

TEST_F(DebugMenu, TheSixteenthPressLeadsToTheGemsTableAndTheSceneReloads) {
  Unlock();
  TapTimes("PRESS x16", 15);
  EXPECT_FALSE(player.Sees("TABLES"));
  player.Tap("PRESS x16");
  player.Tap("TABLES");
  player.Tap("GemsUpgradeMetaData");
  player.Tap("RELOAD");
  EXPECT_TRUE(GameConst.IsDiamondUpgradesMetaFile);

  ScreenLogger::Observe([] { return "watched"; });
  game.ServeCustomer();
  EXPECT_EQ(game.Stored("GameLevelNumber"), 2);
  EXPECT_TRUE(player.Sees("watched"));
  // The unlocking lasts as long as the scene, so after the reload the password is wanted again.
  Open();
  EXPECT_FALSE(player.Sees("SAVE"));
}

TEST_F(DebugMenu, ACohortWipesTheSaveAndQuits) {
  Unlock();
  // Gives the wipe something to remove, or the zero below would prove nothing.
  player.Tap("MORE CASH");
  player.Tap("COHORTS");
  player.Tap("NewToolOrder");
  EXPECT_EQ(game.Stored("Cash"), 0);
  EXPECT_EQ(Settings.GetString("ab_meta_file"), "metaDataNewToolOrder");
  EXPECT_TRUE(player.WaitUntil(IsQuitRequested, 1));
}

TEST(LevelGenerator, DesignsFollowTheVipsNumberAndATrimmerAlwaysHasWork) {
  const LevelData vip = GameLevelGenerator::GenerateVIPLevel(7);
  EXPECT_THAT((std::array{vip.finalEyebrow, vip.facemask, vip.pimple, vip.eyeMakeup, vip.diyEyeMakeup, vip.eyeLiner,
                          vip.faceHair, vip.lipstick}),
              testing::ElementsAre(8, 2, 4, 3, 1, 3, 2, 8));
  for (int i = 0; i < 50; ++i) {
    const LevelData level = GameLevelGenerator::GenerateLevel({ToolType::Tool0_Trimmer});
    EXPECT_TRUE(level.rawEyebrow == 1 || level.tweezerEyebrows == 1);
  }
}

TEST(LevelGenerator, AWeightedDrawTakesTheFirstSumThatReachesItOrTheLast) {
  // The running sums are 0.2 and 0.5. A draw of 0.2 still belongs to index 0, 0.21 goes to index
  // 1, and 0.9 lies beyond both sums and falls to the last index. Without options there is no last
  // one, hence the fault.
  const WeightedRandomSelection selection{{0.2f, 0.3f}};
  EXPECT_EQ(WeightedRandomSelection::ValueAt(selection.options, 0.2f), 0);
  EXPECT_EQ(WeightedRandomSelection::ValueAt(selection.options, 0.21f), 1);
  EXPECT_EQ(WeightedRandomSelection::ValueAt(selection.options, 0.9f), 1);
  EXPECT_THROW(WeightedRandomSelection{std::vector<float>{}}, Fault);
}

}  // namespace
}  // namespace playtest
