// Accessories, influencers and the skin offer.

#include "character/character_controls.h"
#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/layers.h"
#include "meta/influncers_card.h"
#include "meta/influncers_view.h"
#include "meta/photo/screenshot_handler.h"
#include "meta/unlock_skin_listener.h"
#include "screens/level_end_view.h"
#include "tests/core/quick_visit.h"

namespace playtest {
namespace {

using testing::IsEmpty;

// Two customers are served in one run. The stored 11 lies beyond the six accessories, and the
// first offer must bring it round to 0, so the second offer shows the first accessory and stores
// 1. The first is skipped and the second kept.
TEST(Accessories, ComeInTurnAndOnlyAKeptOneStaysOnHerAndIsPhotographed) {
  // The last of the six is an anklet, and so is the first.
  RunOptions options = QuickVisits({{"AccessPref", 11}});
  options.configuration.customer["hasAccessory"] = "1";
  Playthrough game{options};
  const auto worn = [] { return GameConst.CurrentCharacter->ankletsContainer->Children(); };

  game.PlayUntil("AccessoryOffer");
  EXPECT_EQ(game.Stored("AccessPref"), 0);
  // The skip button is held back for 1.3 s and then 3 s more, 4.3 s in total.
  EXPECT_NEAR(SecondsUntil(game, [&] { return game.player.Sees("SkipAccessory"); }), 1.3 + 3, 0.15);
  game.player.Tap("SkipAccessory");
  game.PlayUntil("Continue");
  EXPECT_THAT(worn(), IsEmpty());
  // A skipped anklet has to leave the dummy container as well as the real one, or it would still
  // be there for the next customer.
  EXPECT_EQ(GameConst.CurrentCharacter->ankletsContainerDummy->ChildCount(), 0);

  game.PlayUntil("AccessoryOffer");
  EXPECT_EQ(game.Stored("AccessPref"), 1);
  game.PlayUntil([] { return RunningGame()->isLevelEnd; });
  game.player.Wait(1);
  EXPECT_FALSE(ScreenshotHandler::HasPhotos()) << "that would be the customer before";
  // It is painted and read back in frames before the one that first shows it.
  const Ref<Image> shown = RunningGame()->m_LevelEnd->refs.finalImage;
  // The picture has to vanish before the wait for a new one starts. Without this step the next
  // wait would end at once on the old sprite.
  ASSERT_TRUE(game.player.WaitUntil([&] { return shown->sprite == nullptr; })) << "the customer before's goes";
  ASSERT_TRUE(game.player.WaitUntil([&] { return shown->sprite != nullptr; }));
  const auto* photo = dynamic_cast<const RenderTexture*>(shown->sprite->texture.get());
  ASSERT_NE(photo, nullptr);
  EXPECT_FALSE(photo->PaintPending());
  EXPECT_EQ(game.Stored("Screenshot"), 1);
  // Slot 0 holds the photo, since the stored counter names the slot to be written next and has
  // just become 1.
  const TexturePtr saved = Texture::ReadPng(ScreenshotHandler::PathOf(0));
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->Pixels() == photo->Pixels()) << "it is saved as shown";
  game.PlayUntil("Continue");
  ASSERT_EQ(worn().size(), 1u);
  // The kept anklet sits at the container's own origin, and its model is on the default layer.
  EXPECT_EQ(worn()[0]->LocalPosition(), Vec3{0});
  EXPECT_EQ(worn()[0]->Child(0)->Layer(), layers::kDefault);
  EXPECT_TRUE(ScreenshotHandler::HasPhotos());
  EXPECT_EQ(game.Stored("Screenshot"), 1);
}

TEST(Influencers, AreHiredFromTheirDayOnAndStayHired) {
  // A hidden badge reads as an empty text, so a comparison with a number also proves that the
  // badge is showing.
  const auto badge = [] {
    return Hub().Refs.m_InfluncersAvailableCount->ActiveSelf() ? Hub().Refs.m_InfluncersAvailableCountText->text : "";
  };
  const auto card = [](int id) { return RunningGame()->m_influncersView->Cards().at(id); };
  // A day has five levels, so level 7 falls on day 2: (7 - 1) / 5 + 1 = 2.
  Store store{{"GameLevelNumber", 7}};
  {
    Playthrough game{QuickVisits(store)};
    game.PlayUntil("Influencers");
    EXPECT_EQ(badge(), "2") << "on day 2";
    game.player.Tap("Influencers");
    // Card 2 is not yet due on day 2, so its tap must not ask for a video. Card 1 is due, and
    // hiring her takes the badge from 2 to 1.
    game.player.Tap(card(2)->m_UnlockButton->Owner());
    EXPECT_THAT(game.run.Traced("ad", "Influencer"), IsEmpty());
    game.player.Tap(card(1)->m_UnlockButton->Owner());
    game.player.Wait(2);
    EXPECT_EQ(badge(), "1");
    EXPECT_EQ(game.Stored("InfluncerUnlocked_1"), 1);
    game.player.Tap("CloseInfluencers");
    game.PlayUntil("Hub");
    // The settings are copied before the first playthrough ends at the brace. The second one
    // starts from the copy, which is what makes it a relaunch.
    store = Settings.All();
  }
  Playthrough game{QuickVisits(store)};
  game.PlayUntil("Influencers");
  EXPECT_EQ(badge(), "1");
  EXPECT_TRUE(card(1)->m_IsHiredIcon->ActiveSelf());
  EXPECT_FALSE(card(0)->m_IsHiredIcon->ActiveSelf());

  // The unknown row is added before Initialize, so the rebuild has to cope with it. The height
  // stays at 6 * 135 = 810, which leaves no room for a seventh card.
  RunningGame()->m_GameData->m_InfluncersDatas.push_back({.Id = 99});
  RunningGame()->m_influncersView->Initialize();
  EXPECT_EQ(RunningGame()->m_influncersView->Refs.m_DataContainer->Size().y, 6 * 135) << "she has no portrait";
}

/// The scrubber's step, at the level that offers it the strawberry sponge.
RunOptions Scrubbing(bool offers, Store store = {}) {
  // Inserting leaves keys that are already there alone, so a store carried over from an earlier
  // run keeps its own values. The second key marks the VIP of level 9 as already dealt with, the
  // same mark that skipping a VIP leaves.
  store.insert({{"GameLevelNumber", 9}, {"GameVIPLevelNumber9", 1}});
  RunOptions options = WantingSteps({ToolType::Tool20_Scrubber}, {.store = std::move(store)});
  options.configuration.remote["ab_skin_unlock_enabled"] = std::string{offers ? "1" : "0"};
  return options;
}

std::string Sponge() { return FindInScenes<UnlockSkinListener>()->m_model->SharedMaterial()->GetTexture()->name; }

TEST(SkinOffer, ATakenSkinIsWornAtOnceAndAfterARelaunch) {
  Store store;
  {
    Playthrough game{Scrubbing(true)};
    game.PlayUntil("SkinOffer");
    game.player.Wait(1);
    // The place of the other button is noted while the offer is open. Tapping there straight after
    // taking the skin shows that a late second choice changes nothing.
    const Vec2 keep = *game.player.FindControl("KeepSkin");
    game.player.Tap("TakeSkin");
    game.player.Tap(keep);
    EXPECT_EQ(Sponge(), "Sponge1");
    // Taking the offer writes both skins: 1 for the one now worn and 2 for the one it replaces.
    EXPECT_EQ(game.Stored("Scrubber/Strawberry"), 1);
    EXPECT_EQ(game.Stored("Scrubber/Classic"), 2);
    game.PlayStep();
    store = Settings.All();
  }
  Playthrough game{Scrubbing(true, store)};
  game.ReachStep();
  game.player.Wait(1);
  EXPECT_FALSE(game.player.Sees("TakeSkin"));
  EXPECT_EQ(Sponge(), "Sponge1");
}

// The same steps run with the switch off and on. In both cases the old sponge stays and no key
// beginning with Scrubber/ is written, so declining leaves no trace in the store.
TEST(SkinOffer, NeedsItsSwitchAndKeepingTheOldSkinStoresNothing) {
  for (const bool offers : {false, true}) {
    Playthrough game{Scrubbing(offers)};
    game.ReachStep();
    game.player.Wait(1);
    ASSERT_EQ(game.player.Sees("KeepSkin"), offers);
    if (offers) game.player.Tap("KeepSkin");
    game.player.Wait(1.2f);
    EXPECT_FALSE(game.player.Sees("KeepSkin"));
    EXPECT_EQ(Sponge(), "Sponge0");
    EXPECT_THAT(game.run.Traced("store", "Scrubber/"), IsEmpty());
  }
}

}  // namespace
}  // namespace playtest
