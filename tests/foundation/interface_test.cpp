/*
 * Runs interface components with simulated frames and compares what the player would see with
 * fixed numbers. The first fixture builds a counter with ten hidden pieces and samples its text
 * frame by frame, so that both the values passed through and the last one can be checked. The
 * widget tests raise a button's click or call pointer methods directly, then let time pass. Order
 * matters throughout: a result read before the frames have run shows the state at the start of an
 * animation.
 */
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/burst_effects.h"
#include "foundation/cash_animation.h"
#include "foundation/extension_methods.h"
#include "foundation/heart_animation.h"
#include "foundation/rate_us_view.h"
#include "foundation/scroll_rect_snap.h"
#include "foundation/setup_rv_button.h"
#include "foundation/switch_button.h"
#include "foundation/ui_events.h"
#include "services/services.h"
#include "tests/foundation/foundation_test.h"

namespace salon {
namespace {

// Returns the children of the parent, so a parent that had children before would hand those back
// too.
std::vector<Ref<Node>> AddTenHidden(Ref<Node> parent) {
  for (int i = 0; i < 10; ++i) parent->AddChild("Piece")->Hidden();
  return parent->Children();
}

auto CountShown(const std::vector<Ref<Node>>& nodes) {
  return std::ranges::count_if(nodes, [](Ref<Node> node) { return node->ActiveSelf(); });
}

class CounterTest : public FoundationTest {
 protected:
  /// The different texts that it shows over the next seconds.
  static std::vector<std::string> Watch(Ref<Text> text, float seconds) {
    // Seeding the list with the present text makes front() and back() valid, and a single element
    // in the result means that the text never changed.
    std::vector<std::string> shown{text->text};
    for (float time = 0; time < seconds; time += 0.01f) {
      RunFrame(0.01f);
      // Compares with the last entry alone, so a text that comes back later is listed again.
      if (text->text != shown.back()) shown.push_back(text->text);
    }
    return shown;
  }

  Ref<Node> origin = Node::Create("Origin")->At({-100, -300, 0});
  Ref<CashAnimation> cash = Build<CashAnimation>([](CashAnimation& made) {
    made.m_CashText = New<Text>();
    made.m_DiamondsText = New<Text>();
    for (Ref<Node>* part : {&made.m_CashIcon, &made.m_DiamondIcon, &made.m_DiamondBar, &made.m_CoinsContainer}) {
      *part = Node::Create("Part");
    }
    AddTenHidden(made.m_CoinsContainer);
    // The starting count from which the first flight's shares follow.
    made.UpdateCoins(100);
  });
};

TEST_F(CounterTest, EachCoinAddsItsShareAndTheTotalIsExact) {
  cash->AnimateCoins(origin, 355);
  EXPECT_EQ(CountShown(cash->m_CoinsContainer->Children()), 10);
  const std::vector<std::string> shown = Watch(cash->m_CashText, 1.6f);
  ASSERT_GT(shown.size(), 5u);
  // From 100 to 355 is 255, so ten coins bring 25 each with 5 left over. The texts before the last
  // are therefore multiples of 25, and the last one must make up the rest.
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) EXPECT_EQ(std::stoi(shown[i]) % 25, 0) << shown[i];
  EXPECT_EQ(shown.back(), "355");
  EXPECT_EQ(CountShown(cash->m_CoinsContainer->Children()), 0);
}

TEST_F(CounterTest, APurchaseOrANewerFlightVoidsTheOlderOne) {
  cash->AnimateCoins(origin, 355);
  RunFor(1);
  // The flight is still under way after one second; a coin landing later must not write over the
  // 55.
  cash->UpdateCoins(55);
  EXPECT_THAT(Watch(cash->m_CashText, 2), ElementsAre("55"));

  cash->AnimateCoins(origin, 1000);
  RunFor(0.5f);
  cash->AnimateCoins(origin, 75);
  // A share of the flight to 1000 would be about (1000 - 55) / 10 = 94 and lift the text to 149,
  // so the bound of 75 exposes a coin left from it.
  for (const std::string& shown : Watch(cash->m_CashText, 2)) EXPECT_LE(std::stoi(shown), 75);
  EXPECT_EQ(cash->m_CashText->text, "75");
  EXPECT_THAT(cash->m_CoinsContainer->Child(0)->LocalPosition(), IsNear(Vec3(0)));

  // With a node in place of an amount the coins fly without changing the count.
  cash->AnimateCoins(origin, Node::Create("Sofa"));
  EXPECT_THAT(Watch(cash->m_CashText, 2), ElementsAre("75"));
}

TEST_F(CounterTest, DiamondsAndHeartsCountToTheirAmounts) {
  cash->UpdateDiamonds(120, false);
  // No frame runs between the two calls, yet counting must begin at the first amount, 120.
  cash->UpdateDiamonds(150, false);
  const std::vector<std::string> shown = Watch(cash->m_DiamondsText, 0.32f);
  EXPECT_EQ(shown.front(), "120");
  EXPECT_GT(shown.size(), 10u);
  EXPECT_EQ(shown.back(), "150");
  cash->UpdateDiamonds(900, false);
  // With true the amount appears at once, before a frame has run, and the count towards 900 stops.
  cash->UpdateDiamonds(7, true);
  EXPECT_THAT(Watch(cash->m_DiamondsText, 1), ElementsAre("7"));

  const auto hearts = Build<HeartAnimation>([](HeartAnimation& made) {
    made.m_HeartCount = New<Text>();
    made.m_HeartIcon = Node::Create("Icon");
  });
  hearts->UpdateHearts(5, 0.7f);
  // Stops 0.02 seconds short of the 0.7 second delay, during which the old count must stay.
  EXPECT_THAT(Watch(hearts->m_HeartCount, 0.68f), ElementsAre("0"));
  EXPECT_EQ(Watch(hearts->m_HeartCount, 0.2f).back(), "5");
  EXPECT_THAT(hearts->m_HeartIcon->LocalScale(), IsNear(Vec3(1)));
}

TEST_F(CounterTest, BurstsReachTheirTargetAndRemoveThemselves) {
  const Vec3 target{200, 400, 0};
  const auto notes = New<CashBurstAndCollectAnimationController>();
  notes->Cash = AddTenHidden(notes->Owner());
  notes->AnimateCash(origin->Position(), target, 2);
  const auto hearts = New<HeartAddAnimationController>();
  hearts->Hearts = AddTenHidden(hearts->Owner());
  hearts->AnimateAddHearts(origin->Position(), target, {50, 0, 0}, 8, 0.75f, 0.05f);

  RunFor(0.9f);
  EXPECT_EQ(CountShown(notes->Cash), 4);
  EXPECT_EQ(CountShown(hearts->Hearts), 8);
  // The straight way to the target is about 762 units, so after 0.9 seconds this note is still
  // near its start.
  EXPECT_LE(glm::distance(notes->Cash[3]->Position(), origin->Position()), 100);
  RunFor(0.7f);
  EXPECT_EQ(CountShown(notes->Cash) + CountShown(hearts->Hearts), 0);
  // Positions are read before the next wait, because the controllers destroy themselves soon after
  // their last piece has arrived.
  EXPECT_THAT(notes->Cash[3]->Position(), IsNear(target));
  EXPECT_THAT(hearts->Hearts[7]->Position(), IsNear(target));
  RunFor(0.3f);
  // The reference turns false once its object is destroyed.
  EXPECT_FALSE(hearts);
  RunFor(3.2f);
  EXPECT_FALSE(notes);
}

using WidgetTest = FoundationTest;

TEST_F(WidgetTest, TheStandardClickActsOnceAfterItsPunch) {
  const auto button = New<Button>();
  int clicks = 0;
  AddListener(button, [&] { ++clicks; });
  button->OnClick.Raise();
  // The first click disables the button until its punch ends, so this second one must be dropped.
  button->OnClick.Raise();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->Enabled());
  RunFor(0.2f);
  EXPECT_EQ(clicks, 1);

  button->OnClick.Raise();
  tween::Kill(button->Owner());
  EXPECT_TRUE(button->Enabled()) << "a killed punch must not leave it dead";

  // An endless tween on the same button must not keep the click's own punch from finishing.
  tween::NewSequence(button).Append(tween::PunchScale(button->Owner(), Vec3(0.02f), 1)).Loops(kForever);
  button->OnClick.Clear();
  // The button has to be enabled again before the action runs; in the other order this disabling
  // would be undone.
  AddListener(button, [button] { button->SetEnabled(false); });
  button->OnClick.Raise();
  RunFor(0.2f);
  // Still 1, as the action of the killed punch never ran and Clear removed the counting listener.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->Enabled()) << "a pulsing button works, and its action has the last word";
}

TEST_F(WidgetTest, ASwitchReportsOnlyThePlayersChanges) {
  const auto toggle = Build<SwitchButton>([](SwitchButton& made) {
    made.Owner()->Add<Button>();
    made.m_EnabledView = Node::Create("On");
    made.m_DisabledView = Node::Create("Off");
  });
  int changes = 0;
  toggle->OnStateChange.Add([&] { ++changes; });
  toggle->SetInitialState(true);
  toggle->SetEnabled(false);
  // Were the click listener added a second time here, the one click below would count twice.
  toggle->SetEnabled(true);
  toggle->m_Button->OnClick.Raise();
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(toggle->m_EnabledView->ActiveSelf());
  EXPECT_TRUE(toggle->m_DisabledView->ActiveSelf());
}

TEST_F(WidgetTest, TheRatingPromptHoldsBackItsRefusal) {
  services::Start({.web = {.store_url = "https://example.org/salon"}});
  TraceRecorder links("link");
  const auto prompt = Build<RateUsView>([](RateUsView& made) {
    made.m_UIContainer = made.m_UIObject = Node::Create("Root")->Hidden();
    auto graph = std::make_shared<AnimatorGraph>();
    graph->layers.push_back({.states = {{.name = "HeartAnimation"}}});
    made.m_Refs = {New<Button>(), New<Button>(), Node::Create("Spinner"), Node::Create("Smiley")->Add<Animator>(graph)};
  });
  bool shownAtClose = false;
  // Asks during the event itself, which shows that listeners are told before the prompt is hidden.
  prompt->m_OnMenuClose.Add([&] { shownAtClose = prompt->IsShown(); });

  prompt->Display();
  // Checks at 2.9 and 3.1 seconds enclose the moment when the refusal appears.
  RunFor(2.9f);
  EXPECT_FALSE(prompt->m_Refs.m_NoThanksButton->IsRunning());
  RunFor(0.2f);
  EXPECT_TRUE(prompt->m_Refs.m_NoThanksButton->IsRunning());
  prompt->m_Refs.m_AcceptButton->OnClick.Raise();
  EXPECT_THAT(links.Take(), ElementsAre("https://example.org/salon"));
  // The fallback of 1 differs from the expected 0, so a missing entry would fail.
  EXPECT_EQ(Settings.GetInt("RatingMenu", 1), 0);
  EXPECT_TRUE(shownAtClose);
  EXPECT_FALSE(prompt->IsShown());
}

TEST_F(WidgetTest, AListSnapsToItsNearestItemOnceLetGo) {
  const auto list = Build<ScrollRectSnap>([](ScrollRectSnap& made) {
    made.center = made.Owner();
    made.panel = AddWidget(made.Owner(), "Panel");
    made.container = made.panel->Owner();
    // Items lie at -80, 0, 80 and so on up to 320. As the first is not at 0, item 3 is at 160 and
    // not at 3 * 80.
    for (int i = -1; i < 5; ++i) AddWidget(made.container, "Item")->SetAnchoredPosition({80 * i, 0});
  });
  RunFrames(1);
  EXPECT_EQ(list->panel->AnchoredPosition().x, -160);
  list->StartDrag();
  list->panel->SetAnchoredPosition({-210, 0});
  RunFor(1);
  EXPECT_EQ(list->panel->AnchoredPosition().x, -210);
  list->EndDrag();
  RunFor(1);
  // At -210 the centre is 50 from the item at 160 and 30 from the one at 240, so the panel settles
  // at -240.
  EXPECT_EQ(list->panel->AnchoredPosition().x, -240);
}

TEST_F(WidgetTest, AVideoButtonTurnsPlainAndBack) {
  const auto button = Build<SetupRVButton>([](SetupRVButton& made) {
    made.rvIcon = Node::Create("Icon");
    made.title = AddWidget(made.Owner(), "Title");
    made.title->SetAnchoredPosition({30, 4});
  });
  // Plain comes first, so the second pass proves that the title's former x of 30 was remembered.
  for (const bool plain : {true, false}) {
    button->setupButton(plain);
    EXPECT_EQ(button->title->AnchoredPosition(), Vec2(plain ? 0 : 30, 4));
    EXPECT_NE(button->rvIcon->ActiveSelf(), plain);
  }
}

TEST_F(WidgetTest, ADragIsAnnouncedOncePerTouch) {
  const auto events = New<UIEvents>();
  std::string heard;
  events->onPointerDragStart.Add([&](const PointerEvent&) { heard += "start "; });
  events->onPointerDrag.Add([&](const PointerEvent&) { heard += "drag "; });
  events->OnPointerDown({});
  events->OnDrag({});
  events->OnDrag({});
  events->OnPointerUp({});
  // Lifting the finger ends the touch, so this drag is announced afresh even without a new press.
  events->OnDrag({});
  EXPECT_EQ(heard, "start drag drag start drag ");
}

}  // namespace
}  // namespace salon
