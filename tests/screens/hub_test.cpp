/*
 * Drives the hub as a player would and checks what it shows, what it stores and what it lets her
 * tap. Most playthroughs begin from a small store that sets the level or the cash, run until a
 * control or screen appears, then tap and wait. Where no tap leads to a case, the test calls the
 * hub or one of its views directly. The waits matter, because buttons, toasts and moves take time
 * to come and go.
 */
#include "core/game_const.h"
#include "core/level_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "screens/chair_spinner.h"
#include "screens/customer_idle_loops.h"
#include "screens/levels_menu.h"
#include "screens/settings_view.h"
#include "screens/text_message_handler.h"
#include "screens/tool_rack_position.h"
#include "screens/tools_unlock_view.h"
#include "screens/vip_request.h"
#include "tests/core/quick_visit.h"

namespace playtest {
namespace {

// A tick is the first child of its day's dot. ActiveInHierarchy also takes the parents into
// account, so a tick under a hidden dot is not counted.
int TicksShown() {
  return static_cast<int>(std::ranges::count_if(
      Hub().Refs.m_Days, [](const Ref<Image>& dot) { return dot->Owner()->Child(0)->ActiveInHierarchy(); }));
}

TEST(Hub, ShowsTheDayAndOffersMoreAfterTheFirstLevel) {
  // Five levels make a day. Level 8 gives (8 - 1) / 5 + 1 = 2 with 7 % 5 = 2 ticks, and level
  // 10000 gives 9999 / 5 + 1 = 2000 with 4 ticks.
  const struct {
    int level;
    const char* day;
    int ticks;
  } cases[] = {{1, "天数 1", 0}, {8, "天数 2", 2}, {10000, "天数 2000", 4}};
  for (const auto& [level, day, ticks] : cases) {
    SCOPED_TRACE(level);
    Playthrough game{Store{{"GameLevelNumber", level}}};
    game.PlayUntil("Hub");
    EXPECT_TRUE(game.player.Sees(fmt::format("LEVEL {}", level)));
    EXPECT_TRUE(game.player.Sees(day));
    EXPECT_EQ(TicksShown(), ticks);
    for (const char* button : {"Decorate", "Influencers"}) EXPECT_EQ(game.player.Sees(button), level > 1) << button;
  }
}

TEST(Hub, ASeatedCustomerStartsOnceAndSoon) {
  Playthrough game{QuickVisits()};
  game.ServeCustomer();
  int starts = 0;
  Hub().StartButtonClicked.Add([&] { ++starts; });
  game.player.Wait(1);

  const Vec2 start = game.player.FindControl("Start").value();
  game.player.Tap(start);
  game.player.WaitUntil([] { return Hub().Refs.BG->Owner()->ActiveSelf(); });
  // The tap has already begun the start. This direct call stands for a second click during the
  // delay of about 1.4 s, and the listener must still hear a single start, even three seconds
  // later.
  Hub().OnStartButtonClicked();
  EXPECT_NEAR(SecondsUntil(game, [&] { return starts > 0; }), 1.4, 0.15);
  game.player.Wait(3);
  EXPECT_EQ(starts, 1);
}

TEST(Hub, AVipCostsAVideoAndCanBeSentAwayAfterAWait) {
  RunOptions options{.store = {{"GameLevelNumber", 14}}};
  // The video fails, so accepting brings the loading message and leaves the VIP in place to be
  // skipped.
  options.configuration.ads.rewarded_fails = true;
  Playthrough game{options};
  game.PlayUntil("AcceptVip");
  EXPECT_EQ(Hub().Refs.m_DayCounterText->text, "天数 3");
  EXPECT_NEAR(SecondsUntil(game, [&] { return game.player.Sees("SkipVip"); }), GameConst.Skip_Wait_Timer, 0.3);

  game.player.Tap("AcceptVip");
  game.player.Wait(0.5f);
  EXPECT_TRUE(game.player.Sees("AD LOADING, PLEASE WAIT..."));

  game.player.Tap("SkipVip");
  game.PlayUntil("Start");
  // Skipping marks the VIP of this level as done without moving the level on, so an ordinary
  // customer can be started at level 14.
  EXPECT_EQ(game.Stored("GameVIPLevelNumber14"), 1);
  EXPECT_EQ(game.Stored("GameLevelNumber"), 14);
  EXPECT_THAT(game.run.Traced("ad", "Vip_Skip_14"), testing::Not(testing::IsEmpty()));
  EXPECT_FALSE(Hub().Refs.VIPBanner->ActiveSelf());
}

TEST(Hub, AVipIsAnnouncedByHerTreatment) {
  using enum ToolType;
  // The nail stencil decides the label even when another step comes first, as in the first row.
  // Its header depends on the level number: 3 at level 5, 4 at 6 and 7 at 14. A header of 0 is a
  // real one, as for the fish pedicure, while nullopt means that there is none. A header does not
  // imply a label of its own: the fifth row has header 1 and still says START.
  const struct {
    int number;
    std::vector<ToolType> steps;
    std::optional<int> header;
    const char* label;
  } cases[] = {
      {5, {Tool19_LegWaxing, Tool24_NailStencil}, 3, "NAIL STENCIL"},
      {6, {Tool24_NailStencil}, 4, "NAIL STENCIL"},
      {14, {Tool24_NailStencil}, 7, "NAIL STENCIL"},
      {1, {Tool29_FishPedicure, Tool25_NailBuff}, 0, "FISH PEDI"},
      {1, {Tool20_Scrubber, Tool19_LegWaxing}, 1, "START"},
      {1, {Tool23_NailPolish}, std::nullopt, "START"},
  };
  for (const auto& [number, steps, header, label] : cases) {
    LevelData level;
    level.m_LevelNumber = number;
    level.m_Tools = steps;
    EXPECT_EQ(SpecialVipHeaderOf(level), header);
    EXPECT_EQ(VipAcceptTextOf(level), label);
  }
}

TEST(Hub, AShopLevelIsPaidForAndSeen) {
  Playthrough game{Store{{"Cash", 500}}};
  game.PlayUntil("Hub");
  EXPECT_TRUE(game.player.Sees("£\t200"));
  game.player.Wait(0.5f);
  game.player.Tap(game.player.FindControl("UpgradeShop").value());
  game.player.Wait(0.5f);
  // The first shop level costs 200, so 500 becomes 300. The next one costs 450, more than is left,
  // and its button must refuse the tap.
  EXPECT_EQ(game.Stored("Cash"), 300);
  EXPECT_EQ(game.Stored("ShopLevelKey"), 1);
  EXPECT_TRUE(game.player.Sees("300"));
  EXPECT_TRUE(game.player.Sees("£\t450"));
  EXPECT_FALSE(game.player.CanTap("UpgradeShop"));
  const std::vector<Ref<Node>>& pieces = Hub().m_EnvUnlocks.Objects;
  // One shop level bought means that the first piece is shown and the others stay hidden.
  for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i]->ActiveSelf(), i == 0);
}

TEST(Hub, TheGearLeadsToTheSettingsAndSevenTapsBeyond) {
  Playthrough game;
  game.PlayUntil("Hub");
  const auto open_settings = [&] {
    game.player.Tap("Gear");
    game.player.Tap("Settings");
  };
  open_settings();
  game.player.Tap("Music");
  game.player.Tap("Haptics");
  EXPECT_FALSE(SoundsController::BackgroundMusicState());
  EXPECT_TRUE(SoundsController::SoundEffectsState());
  EXPECT_FALSE(HapticsController.HapticsState);

  // Six taps before closing and six after make twelve, yet the settings stay open, because closing
  // and opening them resets the count. The seventh tap of one opening is what takes the player out
  // of them.
  for (int tap = 0; tap < 6; ++tap) game.player.Tap("Version");
  game.player.Tap("CloseSettings");
  open_settings();
  for (int tap = 0; tap < 6; ++tap) game.player.Tap("Version");
  EXPECT_TRUE(Hub().m_SettingsView->IsShown()) << "the count starts anew with each opening";
  game.player.Tap("Version");
  EXPECT_FALSE(Hub().m_SettingsView->IsShown());
}

TEST(Hub, TheLevelListStaysShortHoweverFarThePlayerHasCome) {
  Playthrough game{Store{{"GameLevelNumber", 10000}}};
  game.PlayUntil("Hub");
  game.player.Tap("Levels");
  game.player.Wait(0.5f);
  // The entry for the player's own level is in reach at once, though the container has fewer than
  // 1000 children. The list must not make a button for each level passed.
  EXPECT_TRUE(game.player.CanTap("Grid/9999"));
  EXPECT_LT(RunningGame()->m_LevelsMenu->Refs.m_LevelBtnContainer->ChildCount(), 1000);
}

TEST(Hub, AModelFromTheSceneTakesItsPlaceOnTheRack) {
  for (const bool flies : {false, true}) {
    Playthrough game;
    game.PlayUntil("Hub");
    ToolsUnlockView& tools = *RunningGame()->m_ToolsUnlock;
    const Ref<ToolRackPosition> slot = tools.toolsPositions.front();
    // With no model set there is nothing to move, and the transition returns 0. Once a model is
    // set it returns 2.
    EXPECT_EQ(tools.ToolToClosetTransition(flies), 0);

    // A clone is used so that the rack keeps its own object. The second reference lets the test
    // follow the model after the transition has moved it under the slot's anchor.
    const Ref<Node> model = tools.currentUnlockedToolObject = Clone(slot->physicalObject);
    EXPECT_EQ(tools.ToolToClosetTransition(flies), 2);
    game.player.Wait(1.2f);
    EXPECT_EQ(model->Parent(), slot->toolAnchor);
    // The resting depth depends on the way in: 10 for a model that flies to the rack, 15 for one
    // that does not.
    EXPECT_NEAR(model->LocalPosition().z, flies ? 10 : 15, 0.1f);
    EXPECT_TRUE(slot->IsUnlocked);
    EXPECT_FALSE(slot->Lock->ActiveSelf());
  }
}

TEST(Hub, TheToolShelfLeavesNothingBehind) {
  Playthrough game{Store{{"GameLevelNumber", 3}, {"UnlockedTool_1", 1}}};
  game.PlayUntil("Hub");
  game.player.Tap("Tools");
  // The open shelf has to keep taps from the start button behind it, and closing it must give the
  // button back.
  EXPECT_FALSE(game.player.CanTap("Start"));
  game.player.Tap("CloseTools");
  EXPECT_FALSE(game.player.Sees("CloseTools"));
  EXPECT_TRUE(game.player.CanTap("Start"));
  EXPECT_THAT(game.run.Traced("analytics", "tool_rack"), testing::Not(testing::IsEmpty()));
}

TEST(Hub, ANewToastReplacesTheOldOne) {
  Playthrough game;
  game.PlayUntil("Hub");
  // The check does more than answer: when the cash falls short it also shows a toast, which is
  // looked for below.
  EXPECT_FALSE(RunningGame()->CheckEnoughCash(1));
  TextMessageHandler::ShowTextMessage("SECOND OPINION");
  game.player.Wait(1.5f);
  EXPECT_TRUE(game.player.Sees("NOT ENOUGH CASH"));
  EXPECT_TRUE(game.player.Sees("SECOND OPINION"));

  // The first two toasts are both still up after 1.5 s. At 2.4 s they are gone while this one, 0.9
  // s old, remains. It has gone in turn by the age of 0.9 + 1.3 = 2.2 s.
  Hub().ShowVideoNotLoadedYetMessage();
  game.player.Wait(0.9f);
  EXPECT_TRUE(game.player.Sees("AD LOADING, PLEASE WAIT..."));
  EXPECT_FALSE(game.player.Sees("NOT ENOUGH CASH"));
  EXPECT_FALSE(game.player.Sees("SECOND OPINION"));
  game.player.Wait(1.3f);
  EXPECT_FALSE(game.player.Sees("AD LOADING, PLEASE WAIT..."));
}

TEST(Hub, TheCabinetGivesTheHubBack) {
  Playthrough game;
  game.PlayUntil("Hub");
  RunningGame()->ShowToolsScreen();
  game.player.Wait(0.5f);
  EXPECT_FALSE(game.player.Sees("Start"));
  EXPECT_FALSE(game.player.Sees("CloseTools")) << "it comes after 0.6 s";
  game.player.Tap("CloseTools");
  game.player.Wait(0.5f);
  EXPECT_TRUE(game.player.CanTap("Start"));
}

TEST(Hub, AVipCanSayWhatSheCameFor) {
  Playthrough game{Store{{"GameLevelNumber", 4}}};
  game.PlayUntil("AcceptVip");
  // These calls bring up the request bubble, the floater and the idle animations directly, so the
  // test does not depend on when the hub would start them.
  Hub().PopupChatButtble();
  Hub().RewardedVideoLoaded();
  Hub().ShowFloater("WELCOME");
  Hub().m_IdleLoops->StartIdleAnimation(0);
  Hub().m_IdleLoops->PlayFaceAnimations();
  game.player.Wait(1.6f);
  EXPECT_TRUE(game.player.Sees(GameConst.VIPRequestsText[0]));
  EXPECT_TRUE(game.player.Sees("WELCOME"));
  game.player.Tap("SkipVip");
  game.PlayUntil("Start");
  // The long wait gives anything still running from the VIP's visit time to show itself. Neither
  // text may come back once she has been sent away.
  game.player.Wait(10);
  EXPECT_FALSE(game.player.Sees(GameConst.VIPRequestsText[0]));
  EXPECT_FALSE(game.player.Sees("WELCOME"));
}

TEST(Hub, ADragSpinsTheChairOnceItIsAllowedTo) {
  Playthrough game;
  game.PlayUntil("Hub");
  const Ref<ChairSpinner> spinner = Hub().m_ChairSpinner;
  for (const bool allowed : {false, true}) {
    spinner->RotateChairEnabled = allowed;
    game.player.Drag({400, 1000}, {600, 1000});
    // The same drag is made with the chair locked and then released, and it may turn the chair in
    // the second case alone. Either way the chair must be back at rest after 1.1 s.
    EXPECT_EQ(Angle(spinner->Chairs->LocalRotation(), kNoRotation) > 1, allowed);
    game.player.Wait(1.1f);
    EXPECT_LT(Angle(spinner->Chairs->LocalRotation(), kNoRotation), 0.1f);
  }
}

}  // namespace
}  // namespace playtest
