/*
 * Plays the gift pack from its opening to the cash and skins it leaves behind. A playthrough
 * starts at level 6, where the pack comes up, and the tests act through the player's taps while
 * the small helpers read the running game's live objects. Those helpers dereference the running
 * game, so a Playthrough must exist before they are called. Cash is compared with the amount held
 * when the pack appeared, and skins are counted from the settings store.
 */
#include "core/game_data_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "gameplay/gameplay_controller.h"
#include "meta/gift_box.h"
#include "meta/gift_pack_view.h"
#include "meta/tool_skin_view.h"
#include "tests/core/quick_visit.h"

namespace playtest {
namespace {

using testing::IsEmpty;

constexpr int kGiftLevel = 6;

GiftPackView& Pack() { return *RunningGame()->m_GiftPackView; }
ToolSkinsData& Skins() { return *RunningGame()->m_toolSkinView->toolSkinsDataObject; }
Vec2 Middle() { return ui::ScreenRect(Pack().ActiveBox()->giftBox)->Center(); }

// Counts stored keys by prefix, whatever value they hold, so unlocking the same skin twice adds
// nothing to the count.
int OwnedSkins() {
  return std::ranges::count_if(Settings.All(),
                               [](const auto& entry) { return entry.first.starts_with("UnlockSkin_"); });
}

TEST(GiftPack, ThreeBoxesGrantTheRowsSkinsAndPayAThousandOnce) {
  Playthrough game{QuickVisits({{"GameLevelNumber", kGiftLevel}})};
  game.PlayUntil("GiftPack");
  const int cash = game.Stored("Cash");
  EXPECT_NEAR(SecondsUntil(game, [&] { return game.player.Sees("CloseGifts"); }), 3, 0.1);

  for (const std::string reward : {"100£\t", "500£\t", "1000£\t"}) {
    // The label climbs from 100 to 500 to 1000 while the stored cash stands still. Payment comes
    // by the time the hub is back, and it is the last amount, 1000, not the sum of 1600.
    game.PlayUntil([&] { return Pack().m_Refs.giftUnlockCash->text == reward; });
    EXPECT_EQ(game.Stored("Cash"), cash);
  }
  game.PlayUntil("Hub");
  EXPECT_EQ(game.Stored("Cash"), cash + 1000);
  ASSERT_EQ(OwnedSkins(), 3);
  const GiftData& row = RunningGame()->m_GameData->m_GiftsData.at(0);
  for (const int tool : row.ToolID) {
    EXPECT_EQ(Skins().getUnlockedSkin(tool), Skins().GetUnlockingToolSkinData(tool)->textures.at(1)) << tool;
  }
}

TEST(GiftPack, AWonSkinIsInHerHandAfterARelaunch) {
  constexpr int kTrimmer = 0;
  // The seeded key means tool 0, skin 1, as if it had been won in an earlier run.
  Playthrough game{WantingSteps({ToolType::Tool0_Trimmer}, {.store = {{"UnlockSkin_0_1", 1}}})};
  game.ReachStep();
  const TexturePtr won = Skins().GetUnlockingToolSkinData(kTrimmer)->textures.at(1);
  bool is_held = false;
  for (const auto& part : RunningGame()->m_Gameplay->CurrentTool()->m_Tool->GetAllInChildren<MeshRenderer>()) {
    for (const MaterialPtr& material : part->materials) is_held = is_held || material->GetTexture() == won;
  }
  EXPECT_TRUE(is_held);
}

TEST(GiftPack, EveryRowOfTheTableGrantsNewSkinsThatExist) {
  Playthrough game{QuickVisits()};
  game.PlayUntil("Hub");
  for (const GiftData& row : RunningGame()->m_GameData->m_GiftsData) {
    // The count is taken anew for each row. A row that repeats a skin, names one granted by an
    // earlier row or points at a missing one would add fewer than kGiftBoxes keys.
    const int before = OwnedSkins();
    for (int box = 0; box < GameManager::kGiftBoxes; ++box) {
      Skins().UnlockToolSkin(row.ToolID.at(box), row.ToolSkinID.at(box));
    }
    EXPECT_EQ(OwnedSkins(), before + GameManager::kGiftBoxes) << "level " << row.UnlockLevel;
  }
}

TEST(GiftPack, OnlyAShortTapOnTheMiddleBoxOpensItAndNothingDisturbsTheOpening) {
  Playthrough game{QuickVisits({{"GameLevelNumber", kGiftLevel}})};
  Player& player = game.player;
  game.PlayUntil("CloseGifts");
  const int cash = game.Stored("Cash");
  const Vec2 middle = Middle();
  // The position is kept because the taps during the opening go to a point on the screen, whether
  // or not the button is there.
  const Vec2 open = player.FindControl("OpenGift").value();
  const Ref<GiftBoxRefs> first = Pack().ActiveBox();

  // Three gestures that must not open a box: a press held for 0.2 s, a tap 380 to the right of the
  // middle, and a swipe.
  player.Down(middle);
  player.Wait(0.2f);
  player.Up();
  player.Tap(middle + Vec2{380, 0});
  player.Drag(middle, middle + Vec2{-420, 0}, Player::kTopSpeed);
  player.Wait(1);
  EXPECT_NE(Pack().ActiveBox(), first) << "a swipe brings the next box to the middle";
  EXPECT_THAT(game.run.Traced("ad", "Gift"), IsEmpty());

  player.Tap(middle);
  ASSERT_TRUE(player.WaitUntil([] { return Pack().IsOpening(); }, 1));
  // The next box is due in three seconds. The tapping stops 0.3 s short of that, so no tap can
  // land on the button once it serves the second box.
  const double next_box_comes = Time.Now() + 3;
  player.Tap("CloseGifts");
  while (Time.Now() < next_box_comes - 0.3) player.Tap(open);
  player.WaitUntil([] { return !Pack().IsOpening(); });
  ASSERT_TRUE(Pack().IsShown());
  EXPECT_EQ(RunningGame()->giftsAvailable, 2);

  player.Tap("CloseGifts");
  game.PlayUntil("Hub");
  EXPECT_EQ(game.Stored("Cash"), cash + 100);
  EXPECT_EQ(RunningGame()->giftsAvailable, GameManager::kGiftBoxes);
}

TEST(GiftPack, ARowWithoutSkinsStillPaysEvenIfClosedBeforeTheNextBoxComes) {
  Playthrough game{QuickVisits({{"GameLevelNumber", kGiftLevel}})};
  game.PlayUntil("CloseGifts");
  const int cash = game.Stored("Cash");
  // With no tools left, no skin can be found to unlock, so the box has its cash alone to give.
  Skins().tools.clear();
  game.player.Tap(Middle());
  game.player.WaitUntil([] { return RunningGame()->giftsAvailable == 2; });
  game.player.Tap("CloseGifts");
  game.PlayUntil("Hub");
  EXPECT_EQ(game.Stored("Cash"), cash + 100);
  EXPECT_EQ(OwnedSkins(), 0);
}

}  // namespace
}  // namespace playtest
