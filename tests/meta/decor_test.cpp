/*
 * Tests the decoration of the salon from the hub: the catalogue of pieces, buying with cash or a
 * video, the offers, the camera and the wall clock. A Decorator starts a game from the given saved
 * values, plays to the hub and waits for the catalogue; the helpers then read that running game's
 * catalogue and cards. Pieces are found by title, looks by number, with 0 for the plain one.
 * Prices follow from the cash the tests spend: the first look of the sofa costs 100 and that of
 * the rug 120.
 */
#include "core/game_data_controller.h"
#include "core/meta_loader.h"
#include "core/wall_clock.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "gameplay/camera/camera_auto_rotate.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/camera_transitions_container.h"
#include "meta/decor/floater_upgrades_manager.h"
#include "meta/decor/saloon_decor.h"
#include "meta/decor/upgrade_menu_button.h"
#include "meta/decor/upgrade_variations_view.h"
#include "meta/decor/upgrades_view.h"
#include "tests/core/quick_visit.h"

namespace playtest {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kBought = Upgradable::kBought;

UpgradesManager& Catalogue() { return *UpgradesManager::instance(); }

// The title must belong to a piece, because the result of the search is used without a check.
// After a test renames a piece, it is found under its new title only.
UpgradeMenuItem& Piece(std::string_view title) {
  return *std::ranges::find(Catalogue().m_upgradeMenuItems, title, &UpgradeMenuItem::_title);
}

/// The looks of a piece that are in the room: 0 is the plain one.
std::vector<int> ShownLooks(std::string_view title) {
  // Reads the first object of each look as a sign for the whole look. More than one number in the
  // result means that looks overlap in the room.
  std::vector<int> shown;
  if (Piece(title)._defaults.front()->ActiveSelf()) shown.push_back(0);
  int look = 0;
  for (const Upgradable& variation : Piece(title)._upgradables) {
    ++look;
    if (variation._upgradableItems.front()->ActiveSelf()) shown.push_back(look);
  }
  return shown;
}

std::vector<std::string> Titles(const UpgradeOffer& offer) {
  std::vector<std::string> titles;
  for (const UpgradeMenuItem* item : offer) titles.push_back(item->_title);
  return titles;
}

std::vector<std::string> Cards() {
  UpgradeOffer offer;
  for (const auto& card : FindInScenes<UpgradesView>()->m_upgradeCards) offer.push_back(card->m_upgradeItem);
  return Titles(offer);
}

/// A game that stands in the hub with its catalogue ready.
class Decorator : public Playthrough {
 public:
  // The base game starts on the saved values with the level put in, then plays on to the hub.
  // Waiting for the catalogue matters, as the tests read its pieces straight afterwards.
  explicit Decorator(Store store, int level = 2) : Playthrough{AtLevel(std::move(store), level)} {
    PlayUntil("Hub");
    player.WaitUntil([] { return Catalogue().IsReady(); });
  }

  /// Taps each in turn, and gives the screens time to follow.
  void Tap(std::initializer_list<std::string_view> controls, float pause = 1.3f) {
    for (const std::string_view control : controls) {
      player.Tap(control);
      player.Wait(pause);
    }
  }

 private:
  // Static because it runs before the base class is built. The level overwrites the one in the
  // store, so a store taken from an earlier game starts at the level asked for.
  static RunOptions AtLevel(Store store, int level) {
    store["GameLevelNumber"] = level;
    return QuickVisits(std::move(store));
  }
};

TEST(Decor, EveryPieceHasThreeLooksWithRowsAndRisingPrices) {
  Decorator game{{}};
  ASSERT_EQ(Catalogue().GetAvailableUpgrades().size(), MetaLoader.m_UpgradeMenuItemData.size());
  for (const UpgradeMenuItem& piece : Catalogue().m_upgradeMenuItems) {
    SCOPED_TRACE(piece._title);
    ASSERT_EQ(piece._upgradables.size(), 3);
    for (int look = 0; look < 3; ++look) {
      const Upgradable& variation = piece._upgradables[look];
      // The key joins the title and the look's name, as in Sofa_Cloud.
      EXPECT_THAT(variation._key, testing::MatchesRegex(piece._title + "_[A-Za-z]+"));
      // Prices rise by the base price: a piece at 100 has looks at 100, 200 and 300. The second
      // look is the one paid for with a video.
      EXPECT_EQ(variation._price, (look + 1) * piece._price);
      EXPECT_EQ(variation._isRV, look == 1);
      EXPECT_TRUE(variation._icon);
      variation.Show(true);
    }
  }
  // Runs the room with all looks of all pieces switched on at once.
  game.player.Wait(0.5f);
}

TEST(Decor, CashAndVideoPurchasesAreStillThereAfterARelaunch) {
  // Carries the saved values from one game to the next. The first game ends with the scope below,
  // so the second starts as after a relaunch.
  Store left;
  {
    Decorator game{{{"Cash", 300}}};
    game.Tap({"Decorate", "Sofa", "Velvet"});
    EXPECT_THAT(ShownLooks("Sofa"), ElementsAre(3));
    // Taps in the two seconds after a purchase must neither charge again nor undo it.
    game.Tap({"BuyDecor", "Cloud", "CloseVariations"}, 0.1f);
    EXPECT_FALSE(game.player.CanTap("BuyDecor"));
    game.player.Wait(4);
    // Velvet is the third look and costs 3 * 100, so the cash is used up exactly once.
    EXPECT_EQ(game.Stored("Cash"), 0);
    EXPECT_THAT(ShownLooks("Sofa"), ElementsAre(3));
    EXPECT_THAT(Cards(), ElementsAre("Rug", "Flower Pot", "Curtain"));

    game.Tap({"Rug", "Meadow"});
    // Looking at a video look is free of charge; the ad starts only when the purchase is made.
    EXPECT_THAT(game.run.Traced("ad", "SalonUpgrade"), IsEmpty());
    game.Tap({"BuyDecor"}, 4);
    EXPECT_THAT(game.run.Traced("ad", "SalonUpgrade"), Not(IsEmpty()));
    game.Tap({"CloseDecor"});
    EXPECT_TRUE(game.player.CanTap("Start"));
    EXPECT_TRUE(RunningGame()->cameraController->m_SalonCamera->IsRunning());
    EXPECT_EQ(Settings.GetString("Velvet"), "upgraded");
    left = Settings.All();
  }
  EXPECT_FALSE(left.contains("Sofa_Cloud"));
  // One short of the bought value, this look must count as not bought: the lamp stays plain and
  // remains on offer.
  left["Lamp_Globe"] = kBought - 1;
  Decorator game{left};
  EXPECT_THAT(ShownLooks("Sofa"), ElementsAre(3));
  EXPECT_THAT(ShownLooks("Rug"), ElementsAre(2));
  EXPECT_THAT(ShownLooks("Lamp"), ElementsAre(0));
  EXPECT_THAT(Titles(Catalogue().GetSortedUpgrades(3, true)), ElementsAre("Flower Pot", "Curtain", "Lamp"));
}

TEST(Decor, TooLittleCashBuysNothingAndBackRestoresThePlainLook) {
  Decorator game{{{"Cash", 99}}};
  game.Tap({"Decorate", "Sofa"});
  EXPECT_THAT(ShownLooks("Sofa"), ElementsAre(1));
  // The first look costs 100, one more than there is. The refusal also takes the buy button out of
  // reach.
  game.Tap({"BuyDecor"}, 0.3f);
  EXPECT_TRUE(game.player.Sees("NOT ENOUGH CASH"));
  EXPECT_FALSE(game.player.CanTap("BuyDecor"));

  game.Tap({"CloseVariations"});
  EXPECT_EQ(game.Stored("Cash"), 99);
  // The look shown while choosing was just a preview, so closing the menu without buying has to
  // take it out of the room again.
  EXPECT_THAT(ShownLooks("Sofa"), ElementsAre(0));
  EXPECT_TRUE(game.player.Sees("Flower Pot")) << "the cards did not come back";
}

TEST(Decor, ATitleNeverOverwritesProgressNorRetiresAnotherCard) {
  Decorator game{{{"Cash", 1000}}};
  // These titles are chosen to collide: Cash is also the key that holds the player's money, and
  // Sofa now names a second piece once the first has been renamed.
  Piece("Sofa")._title = "Cash";
  Piece("Flower Pot")._title = "Sofa";
  Piece("Rug")._title = "Screenshot";
  game.Tap({"Decorate", "Cash", "BuyDecor"});
  game.player.Wait(3);
  // The piece now called Sofa must stay on offer, although what used to bear that title has just
  // been bought.
  EXPECT_THAT(Cards(), ElementsAre("Screenshot", "Sofa", "Curtain"));
  game.Tap({"Screenshot", "BuyDecor"});
  // The two first looks cost 100 and 120, which leaves 1000 - 220 = 780.
  EXPECT_EQ(game.Stored("Cash"), 780);
  EXPECT_FALSE(Settings.Has("Screenshot"));
}

TEST(Decor, GiftsAndDependenciesShapeTheOffer) {
  Decorator game{{{"Cash", 150}}};
  const auto offer = [] { return Titles(Catalogue().GetSortedUpgrades(3, true)); };
  // The sofa and the rug together cost 220, more than the 150 at hand.
  EXPECT_FALSE(Catalogue().isCashEnoughForTwo());
  EXPECT_EQ(Catalogue().GetFloaterUpgrade().m_upgradeItem->_title, "Rug") << "150 does not count as enough for 150";
  EXPECT_TRUE(Catalogue().isRvAvailable());

  const Ref<UpgradableObject> needed = Node::Create("Needed")->Add<UpgradableObject>();
  needed->_upgradables = {{"Oak", needed->Owner()->AddChild("Oak")->Hidden()}};
  Piece("Sofa")._dependency = needed;
  Piece("Lamp")._isGift = true;
  // The sofa is held back until the object it depends on has been upgraded. The gift takes the
  // last of the three places, so once the sofa returns it is the flower pot that has to give way.
  EXPECT_THAT(offer(), ElementsAre("Rug", "Flower Pot", "Lamp"));
  needed->OnUpgradeButtonClicked("Oak");
  EXPECT_THAT(offer(), ElementsAre("Sofa", "Rug", "Lamp"));

  // The gift is not among the available upgrades, so this loop does not touch it. It is still
  // offered when nothing is left to buy.
  for (UpgradeMenuItem* piece : Catalogue().GetAvailableUpgrades()) piece->_isUpgradable = false;
  EXPECT_FALSE(Catalogue().isUpgradesAvailable());
  EXPECT_THAT(offer(), ElementsAre("Lamp"));

  Piece("Lamp")._isUpgradable = false;
  game.Tap({"Decorate"}, 0.8f);
  EXPECT_TRUE(game.player.Sees("NO UPGRADES AVAILABLE..."));
}

TEST(Decor, TheMenuFollowsTheDaysEndAndLeadsToTheNextDay) {
  Decorator game{{}, 5};
  // The test opens no menu itself: after the day's end the game has to get there alone. The
  // player's own moves then lead back to the hub and buy a look for the sofa on the way.
  game.PlayUntil("DecorMenu");
  EXPECT_FALSE(Hub().inMainMenu);
  game.PlayUntil("Hub");
  EXPECT_EQ(game.Stored("Sofa_Cloud"), kBought);
  game.ServeCustomer();
}

TEST(Decor, TheCameraSweepsStopsAtItsBoundsAndLeavesItsPointsAsTheyWere) {
  Decorator game{{}};
  const Ref<CameraTransitionsContainer> rig = Catalogue().m_cameraTransitions;
  const float bound = rig->_defaultUpgradePosition->Get<CameraClamp>()->yMin;
  // Uses a signed angle, so that a turn to the other side of zero can be compared with the bounds.
  const auto yaw = [rig] { return SignedDegrees(rig->_cameraObject->Euler().y); };
  game.Tap({"Decorate"}, 2);
  EXPECT_GT(yaw(), 5);

  // Two long swipes push the camera against its lower bound, where it must stop. It is still there
  // after 0.9 seconds, and two seconds later the sweep has carried it more than 3 degrees away.
  for (int swipe = 0; swipe < 2; ++swipe) game.player.Drag({100, 1100}, {1000, 1100});
  game.player.Wait(0.9f);
  EXPECT_NEAR(yaw(), bound, 0.5f);
  game.player.Wait(2);
  EXPECT_GT(yaw(), bound + 3);

  const Ref<Node> point = Piece("Rug")._cameraPoint;
  // A copy taken before the visit. The camera goes to this point and is dragged about there, but
  // the point itself must not move with it, or the next visit would start from a wrong place.
  const Mat4 pose = point->WorldMatrix();
  game.Tap({"Rug"}, 2);
  EXPECT_LT(glm::distance(rig->_cameraObject->Position(), point->Position()), 0.01f);
  game.player.Drag({300, 1200}, {700, 1200});
  game.Tap({"CloseVariations"}, 2);
  EXPECT_LT(glm::distance(rig->_cameraObject->Position(), rig->_defaultUpgradePosition->Position()), 0.01f);
  for (int column = 0; column < 4; ++column)
    EXPECT_LT(glm::distance(point->WorldMatrix()[column], pose[column]), 1e-3f);
}

TEST(Decor, AFloatingOfferOpensItsPieceForAVideoAndReturnsToTheHub) {
  Decorator game{{{"Cash", 110}}};
  const Ref<FloaterUpgradesManager> floater = FindInScenes<FloaterUpgradesManager>();
  // Puts the offer on the button directly instead of waiting for it to float by. With 110 in cash
  // the piece offered is the sofa.
  floater->PrepareButton(Catalogue().GetFloaterUpgrade());
  game.Tap({"FREE", "BuyDecor"});
  game.player.Wait(4);
  EXPECT_EQ(game.Stored("upgrade_count"), 1);
  EXPECT_EQ(game.Stored("Sofa_Cloud"), kBought);
  EXPECT_TRUE(game.player.CanTap("Start"));
  // The mark for an opened offer must be cleared on the way back.
  EXPECT_FALSE(floater->m_floaterButtonClicked);

  SaloonDecor wallpaper{SaloonDecorType::Wallpaper};
  wallpaper.Upgrade();
  EXPECT_EQ(game.Stored("SaloonDecor_Wallpaper_Level"), 1);
  // A second object reads the level that the first one stored, so the upgrade does not live in the
  // object alone.
  EXPECT_EQ(SaloonDecor{SaloonDecorType::Wallpaper}.CurrentLevel(), 1);
}

TEST(WallClock, ItsHandsRunClockwiseAsTheCameraSeesThem) {
  Decorator game{{}};
  const Ref<WallClock> clock = FindInScenes<WallClock>();
  constexpr int kQuarterToFour = (15 * 60 + 45) * 60 + 30;
  // The first call clears any shift, so that the second can cancel the present UTC time exactly
  // and leave 15:45:30 as the time of day.
  Time.SetCalendar(0, 0);
  Time.SetCalendar(-Time.UtcSeconds(), kQuarterToFour);
  clock->UpdateTime();
  // The hour hand stands exactly on three, at 3 * 30 = 90 degrees. It does not creep with the
  // minutes, which would put it at 112.5.
  EXPECT_NEAR(SignedDegrees(clock->m_HoursHandle->LocalEuler().y), -90, 0.01f);
  // The dial's -z points to twelve.
  EXPECT_GT(-clock->m_HoursHandle->Forward().x, 0.99f);
  // Minute 45 points left to nine, and second 30 points straight down to six.
  EXPECT_LT(-clock->m_MinutesHandle->Forward().x, -0.99f);
  EXPECT_LT(-clock->m_SecondsHandle->Forward().y, -0.99f);
}

}  // namespace
}  // namespace playtest
