/*
 * Plays the card tray, where the player picks a tool's skin or polish, inside a launched level
 * whose tools are probes. OpenTray starts a three-step level with four skins on each probe and
 * waits until the first step runs; Pick then taps a card the way a player would. The tests read
 * the outcome from the tool's model, the locks on the cards, the hearts and the stored values.
 * Some retire the probe's own tray first and fill it with a different offer.
 */
#include "playtest/option_tray.h"

#include "engine/ui/interface.h"
#include "gameplay/hud/choice_selection_view.h"
#include "gameplay/hud/option_card.h"
#include "tests/gameplay/play_loop_test.h"

namespace salon {
namespace {

class OptionTrayTest : public PlayLoopTest {
 protected:
  /// Starts the first of three steps with skins; its customer wishes for skin `wish`.
  void OpenTray(int wish) {
    Launch({Tool19_LegWaxing, Tool25_NailBuff, Tool27_NailCleaner}, {{"requiredSkins", fmt::format("{};1;1", wish)}});
    tool = AddProbe(Tool19_LegWaxing);
    // With a skin in place each probe in use adds a heart collector when the level loads. The
    // three steps therefore share the hundred hearts, which gives the 34 a piece seen in the
    // tests.
    for (const Ref<ProbeTool>& each : {tool, AddProbe(Tool25_NailBuff), AddProbe(Tool27_NailCleaner)}) GiveSkins(each);
    tray = hud->m_choiceSelectionView;
    AwaitStart(tool);
  }

  // Matches on the option's index, not on the card's place in the tray, as the two can differ. An
  // option without a card, such as the default skin 0, leads to no tap and just the wait.
  void Pick(int option) {
    for (const Ref<OptionCard>& card : tray->Cards()) {
      if (card->Index() == option) Player().Tap(card->Owner());
    }
    Player().Wait(0.5f);
  }

  /// Twelve polishes, more than the screen can show.
  static TrayOffer Polishes() {
    return {.card = CardTemplate(CardKind::NailPolish),
            .toolType = Tool23_NailPolish,
            .hintId = 11,
            .icons = std::vector<ResourcesSprite>(12, "Icons/Tools/NailPolish"),
            .groupSpacing = -10};
  }

  Ref<ProbeTool> tool;
  Ref<ChoiceSelectionView> tray;
};

TEST_F(OptionTrayTest, TheWishedSkinPaysItsHeartsOnce) {
  OpenTray(2);
  ASSERT_EQ(tray->Cards().size(), 3) << "the default skin is not offered";
  EXPECT_TRUE(Player().Sees("+34"));

  Pick(1);
  EXPECT_EQ(tool->m_ToolSkin->Name(), "Scrubber(Clone)");
  EXPECT_EQ(loop->HeartsOnBar(), 0);
  EXPECT_EQ(loop->GetCollectedHearts(), 40);
  // Going back to the wished skin must not pay again, so the bar stays at 34 and does not reach
  // 68. With three collectors each one is worth 20 points of score: 40 with none achieved, 60 now.
  for (const int option : {2, 1, 2}) Pick(option);
  EXPECT_EQ(loop->HeartsOnBar(), 34);
  EXPECT_EQ(loop->GetCollectedHearts(), 60);

  tool->CalculateToolSatisfaction();
  tool->ToolCompleteAndMove();
  EXPECT_EQ(loop->GetCollectedHearts(), 80);
  EXPECT_EQ(loop->GetCustomerSatisfaction(), 1);
}

TEST_F(OptionTrayTest, NothingAboveTheSheetSwallowsATouch) {
  OpenTray(1);
  tray->Populate(Polishes());
  Player().Wait(1);
  // This is the top right corner of the sheet. A point ten below the edge must hit the interface,
  // while one ten above it must fall through to the work.
  const Vec2 corner = ui::ScreenRect(tray->scroller->Owner())->max;
  EXPECT_FALSE(ui::HitTest(corner + Vec2{-100, -10}).empty());
  EXPECT_TRUE(ui::HitTest(corner + Vec2{-100, 10}).empty());
}

TEST_F(OptionTrayTest, APremiumCardCostsOneVideoForGood) {
  OpenTray(3);
  const Ref<OptionCard> premium = tray->Cards().back();
  ASSERT_TRUE(premium->IsLocked());

  // Sets the player's own moves for covers aside, so that the test itself closes the ad early.
  // That must earn nothing: the card stays locked and the tool cannot be used.
  const auto watching = std::exchange(game->moves.covers, {});
  Pick(3);
  Player().Tap("CloseAd");
  Player().Wait(1);
  EXPECT_TRUE(premium->IsLocked());
  EXPECT_FALSE(tool->IsToolFunctional());

  game->moves.covers = watching;
  Pick(3);
  EXPECT_TRUE(premium->IsSelected());
  EXPECT_TRUE(tool->IsRightSkinSelected());
  // The key counts skins from one, so option 3 is stored as skin 4.
  EXPECT_EQ(game->Stored("LegWaxing_SKIN_4_RV_KEY"), 1);
  EXPECT_FALSE(game->run.Traced("ad", "Premium_Tool_Skin").empty());
  tool->PopulateToolChoices(3);
  EXPECT_FALSE(tray->Cards().back()->IsLocked());
}

TEST_F(OptionTrayTest, HastySkinChangesEndWithOneModelAtRest) {
  OpenTray(1);
  // The first two changes get less time than the last, which alone is left a full second to come
  // to rest. Models of the earlier changes must be gone by then.
  for (const float pause : {0.1f, 0.3f, 1.0f}) {
    tool->SetToolSkin(pause < 1 ? 1 : 2);
    Player().Wait(pause);
  }
  ASSERT_EQ(tool->m_Tool->ChildCount(), 1);
  EXPECT_EQ(tool->m_ToolSkin->Name(), "Bubbles(Clone)");
  EXPECT_EQ(tool->m_ToolSkin->LocalPosition(), Vec3{0});
}

TEST_F(OptionTrayTest, TheOpeningChoiceIsOptionZeroWhateverComesFirst) {
  OpenTray(1);
  // Makes the probe dismiss its own skin tray, so that the polishes can take its place.
  tool->OnToolStatusChanged(false);
  TrayOffer offer = Polishes();
  // Option 99 has no icon among the twelve and gets no card, which leaves options 2, 0 and 1.
  // Premium options count from one, so the 3 below locks option 2, the first card. Selecting that
  // card on opening would start an ad.
  offer.order = {2, 0, 99, 1};
  offer.premiumOptions = {3};
  tray->Populate(offer);
  tray->Show(true);
  ASSERT_EQ(tray->Cards().size(), 3);
  EXPECT_TRUE(tray->Cards()[0]->IsLocked());
  EXPECT_TRUE(tray->Cards()[1]->IsSelected());
  EXPECT_TRUE(game->run.Traced("ad", "Premium").empty());

  tray->Hide();
  tray->MoveChoiceMenuDown(false, false);
  Player().Wait(1);
  EXPECT_FALSE(tray->Owner()->ActiveSelf()) << "a hidden tray cannot be raised";
}

TEST_F(OptionTrayTest, ACardBeyondTheScreenIsReachedByScrolling) {
  OpenTray(1);
  tool->OnToolStatusChanged(false);
  tray->Populate(Polishes());
  tray->Show(false);
  Player().Wait(1);
  EXPECT_TRUE(Player().CanTap(tray->Cards().front()->Owner()));
  EXPECT_FALSE(Player().CanTap(tray->Cards().back()->Owner()));
  // The last card cannot be tapped where it lies, so the chooser has to bring it into reach before
  // it can select it.
  playtest::TrayChooser{}.Choose(Player());
  EXPECT_TRUE(tray->Cards().back()->IsSelected());
}

}  // namespace
}  // namespace salon
