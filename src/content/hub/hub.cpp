/*
 * Builds the hub screen from small functions that each add some widgets and store them in the
 * view's `Refs`, which is passed along by reference. What belongs to the waiting customer goes
 * into one layer that an animator can fade as a whole; the closing button of the tool shelf and
 * the overlays go elsewhere, since they must not fade with it. Many widgets start hidden and are
 * merely prepared here. The world with its chairs must exist first, because the chair spinner
 * takes them from it. The settings and the level list are added after the hub, so they lie above
 * it.
 */
#include "content/hub/hub.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/widget_behaviours.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "screens/chair_spinner.h"
#include "screens/customer_idle_loops.h"
#include "screens/main_menu_view.h"

namespace salon {
namespace {

using namespace kit;

// Seven boxes of 39 take 273 of the track's 332. The medals, 58 wide and centred on its two ends,
// cover 29 at either side, which leaves 274, so an eighth dot would not fit.
constexpr int kMostDayDots = 7;
/// From the bottom of the screen to the middle of the start button, and from one tile to the next.
constexpr float kStartHeight = 136;
constexpr float kTilePitch = 102;
constexpr float kTileInset = 56;

// Plays again on each showing, because it starts in `OnEnable`. It ends at a scale of 1, so a
// scale set on the same node from outside is lost; put such a scale, or another effect that
// changes it, on a child or parent.
class PopIn : public Component {
 public:
  void OnEnable() override {
    Owner()->SetLocalScale(0.4f);
    tween::NewSequence(this).Append(tween::Scale(Owner(), 1.0f, 0.3f).Ease(Ease::OutBack));
  }
  // Completing the tween leaves the node at full size when it is hidden halfway through. The
  // sequence is tied to this component, so the tweens of others go on.
  void OnDisable() override { tween::KillAndComplete(this); }
};

/// A layer for buttons that fade away when the customer starts.
Ref<Node> AddFadingLayer(Ref<Node> parent, MainMenuRefs& refs) {
  // The clips find their target by the name "Fading" below the animator. Hence two nested layers:
  // the outer one carries the animator, and the inner one must keep that name and own the widget
  // group whose opacity is changed.
  AnimatorLayer states;
  const auto fade = [](float from, float to) {
    return ClipBuilder{0.1f}.Number("Fading", widget_track::GroupAlpha, {{0, from}, {0.1f, to}}).Build();
  };
  // Both states write the opacity, "shown" from 1 to 1 and "out" from 1 to 0, so going back to
  // "shown" undoes the fade.
  states.states = {{.name = "shown", .clip = fade(1, 1)}, {.name = "out", .clip = fade(1, 0)}};
  const Ref<Node> holder = Layer(parent, "Buttons");
  refs.AllButtonsAnims.push_back(holder->Add<Animator>(std::make_shared<AnimatorGraph>(AnimatorGraph{{states}})));
  const Ref<Node> layer = Layer(holder, "Fading");
  layer->Add<WidgetGroup>();
  return layer;
}

// Hands back the text and not the medal, as the number is what changes later.
Ref<Text> AddDayMedal(Ref<Node> parent, Vec2 side, const Tone& tone) {
  const auto medal = Slab(parent, "Medal", {58, 61}, tone).At(side, 0, 0);
  return Headline(medal, "1", 29, 44, tone.ink).At(0, 3);
}

void AddDayProgress(Ref<Node> parent, MainMenuRefs& refs) {
  const auto progress = Box(parent, "DayProgress").At(anchor::kTop, 0, -128);
  PopWhenShown(progress);
  const auto level = Slab(progress, "Level", {170, 60}, palette::kLilac, 16).At(0, -32);
  refs.m_LevelText = Headline(level, "LEVEL 1", 21, 140, palette::kLilac.ink).At(0, -8);

  const auto track = Card(progress, "Track", {332, 46}, kRound);
  const auto dots = Row(track, "Dots", 0);
  // The full seven are made once and stored from left to right, so the index in `m_Days` is the
  // place in the row.
  for (int i = 0; i < kMostDayDots; ++i) {
    // The row has no spacing of its own. The gap comes from the box, 39 wide around a dot of 30,
    // which leaves 9 between two dots.
    const auto dot = Well(Box(dots, "Customer", {39, 30}), "Dot", {30, 30}, kRound);
    dot->rim_width = 2;
    dot->rim_color = palette::kRose.light;
    Icon(dot, "Tick", 37);
    refs.m_Days.push_back(dot);
  }
  refs.m_CurrentLevel = AddDayMedal(track, anchor::kLeft, palette::kRose);
  refs.m_NextLevel = AddDayMedal(track, anchor::kRight, palette::kGold);

  const auto counter = Chip(parent, "DayCounter", {112, 42}).At(anchor::kTopLeft, 146, -44);
  refs.m_StartDayCounter = counter;
  refs.m_DayCounterText = Headline(counter, "天数 1", 21, 92).At(0, 1);
}

// The holder is the node to show or hide, as it pops and carries the rest; the button takes the
// clicks, and the text is the line with the day.
struct StartButton {
  Ref<Node> holder;
  Ref<Button> button;
  Ref<Text> day;
};

// The pop and the pulse sit on two nested boxes, so that neither overwrites the scale of the
// other. The holder's name is made before `name` is moved into the button; the other way round it
// would be read after the move.
StartButton AddStartButton(Ref<Node> parent, std::string name) {
  const auto holder = Box(parent, name + "Holder").At(anchor::kBottom, 0, kStartHeight);
  PopWhenShown(holder);
  const auto breathing = Box(holder, "Breathing");
  Pulse(breathing, 0.025f);
  const auto button = PillButton(breathing, std::move(name), "START", palette::kGreen, {280, 100});
  // The caption moves up by 15 to make room for the day's line, which sits 22 below the middle.
  Placed<Text>{LabelOf(button)}.At(0, 15);
  return {holder, button, Headline(button, "天数 1", 18, 120, palette::kGreen.ink).At(0, -22)};
}

/// `row` counts upwards from the start button's.
Placed<Button> AddTile(Ref<Node> parent, std::string name, const std::string& icon, std::string caption,
                       const Tone& tone, Vec2 corner, int row) {
  // The inset points inwards: a corner with x of 0 is on the left and gets +56, the other side
  // gets -56.
  const float x = corner.x == 0 ? kTileInset : -kTileInset;
  const auto tile = TileButton(parent, std::move(name), icon, std::move(caption), tone);
  PopWhenShown(tile);
  // For row 2 the middle lies at 136 + 2 * 102 = 340 above the bottom.
  return tile.At(corner, x, kStartHeight + kTilePitch * static_cast<float>(row));
}

Placed<Button> AddDecorTile(Ref<Node> parent, std::string name) {
  return AddTile(parent, std::move(name), "Sofa", "DECOR", palette::kMint, anchor::kBottomRight, 0);
}

// The tiles share two columns with others that are added elsewhere. On the left, row 0 belongs to
// the level list, with tools and photos at 1 and 2. On the right the rows are decor, stars and the
// shop. A new tile needs a free row, as nothing here moves the others up.
void AddTiles(Ref<Node> parent, MainMenuRefs& refs) {
  refs.m_ToolsButton = AddTile(parent, "Tools", "Tools", "TOOLS", palette::kRose, anchor::kBottomLeft, 1);
  refs.m_GalleryButton = AddTile(parent, "Gallery", "Camera", "PHOTOS", palette::kMint, anchor::kBottomLeft, 2);
  refs.m_DecorateButton = AddDecorTile(parent, "Decorate");

  const auto stars = AddTile(parent, "Influencers", "Phone", "STARS", palette::kRose, anchor::kBottomRight, 1);
  refs.m_InfluncersButton = stars;
  // The rules show the badge at half its size.
  const auto badge = Slab(stars, "Badge", {64, 66}, palette::kGold).At(anchor::kTopLeft, 6, -4).Hidden();
  refs.m_InfluncersAvailableCount = badge;
  refs.m_InfluncersAvailableCountText = Headline(badge, "1", 40, 48, palette::kGold.ink).At(0, 3);

  // The gear panel leads to the settings, and nobody may skip a customer for free.
  refs.m_SettingsButton = RoundButton(parent, "HubSettings", "Glyphs/Gear").At(anchor::kTopLeft, 44, -120).Hidden();
  refs.m_SkipThisCustomerButton = TextButton(parent, "SkipCustomer", "SKIP").At(anchor::kBottom, 0, 240).Hidden();
}

void AddShopButton(Ref<Node> parent, MainMenuRefs& refs) {
  // The outer box stands at row 2 of the right column and holds the tile and the tutorial hand, so
  // hiding it takes both away.
  const auto shop = Box(parent, "Shop").At(anchor::kBottomRight, -kTileInset, kStartHeight + 2 * kTilePitch);
  refs.m_UpgradeBtn = shop;
  const auto button = TileButton(shop, "UpgradeShop", "Shop", "SHOP", palette::kGold);
  refs.m_UpgradeButton = button;
  const auto price = Card(button, "Price", {76, 26}, kRound).At(anchor::kTop, 0, 8);
  refs.m_ShopUpdgradeCost = Label(price, "£", 17, 66).At(0, 1);

  // The arrow rests 40 below its parent's middle.
  const auto perch = Box(button, "ArrowPerch").At(anchor::kTopLeft, -4, -4).Scaled(0.5f);
  // The perch halves what is inside it: the icon of 76 shows at 38, and its offset of 40 looks
  // like 20. The stored frame still works in the unscaled numbers.
  refs.m_UpgradeButtonArrow = Icon(perch, "Upgrade", 76).At(0, -40).Frame();

  const auto hand = Box(shop, "TutorialHand").At(-78, -14).Turned(-75).Hidden();
  Bob(Icon(hand, "Hand", 70), 8, 0.9f);
  refs.tutorialHand = hand;
}

// Takes the view and not just its refs, because the lines to choose from are kept on the view
// itself. The text starts empty and the bubble hidden.
void AddSpeechBubble(Ref<Node> parent, MainMenuView& hub) {
  const auto bubble = Card(parent, "SpeechBubble", {280, 84}, 28).At(0, 220).Hidden();
  hub.Refs.m_DialoguePopUp = bubble;
  hub.Refs.m_SpeechBubbleText = Paragraph(bubble, "", {250, 70});
  hub.m_SpeechBubbleStrings.m_Text = {"I've been looking forward to this!", "Work your magic!", "Be gentle, please!"};
}

void AddButtons(Ref<Node> parent, MainMenuRefs& refs) {
  // The level list is offered together with the day's progress: not to a VIP, nor while a customer is walking in.
  refs.daysContainer = Layer(parent, "Day");
  AddDayProgress(refs.daysContainer, refs);
  refs.m_LevelsScreenButton =
      AddTile(refs.daysContainer, "Levels", "Star", "LEVELS", palette::kLilac, anchor::kBottomLeft, 0);
  AddTiles(parent, refs);
  AddShopButton(parent, refs);
  refs.currencyContainer = Sparkles(parent, {170, 70}, 3).At(anchor::kTopRight, -100, -46);

  const StartButton start = AddStartButton(parent, "Start");
  // The holder and the button are stored apart: one is for showing and hiding, the other for
  // clicks.
  refs.m_StartBtn = start.holder;
  refs.m_StartButton = start.button;
  refs.m_StartBtnDayText = start.day;

  // This layer repeats the start button and the decor tile at the very places of the first ones,
  // so the two sets would overlap if shown together. Its start button's holder is not stored,
  // since the layer is what gets switched.
  refs.m_DayCompleteButtons = Layer(parent, "NewDay").Hidden();
  const StartButton new_day = AddStartButton(refs.m_DayCompleteButtons, "StartNewDay");
  refs.m_DC_StartButton = new_day.button;
  refs.m_DC_StartBtnDayText = new_day.day;
  refs.m_DC_DecorateButton = AddDecorTile(refs.m_DayCompleteButtons, "DecorateNewDay");
}

/// The end of the hub's entry asks for the banner and the cross-promotion.
void AddEntryCue(Ref<Node> hubRoot) {
  constexpr float kEntrySeconds = 0.6f;
  const auto graph = std::make_shared<AnimatorGraph>();
  // The clip moves nothing. It lasts 0.6 seconds and fires its event at the very end, so the
  // length is simply the delay after the entry. The event is known by its text, which has to match
  // its receiver.
  const auto entry = ClipBuilder(kEntrySeconds).Event(kEntrySeconds, "ShowCrossPromo").Build();
  graph->layers.push_back({.states = {{.name = "Entry", .clip = entry}}});
  hubRoot->Add<Animator>(graph);
  hubRoot->Add<AnimationEventOnStart>();
}

}  // namespace

void PopWhenShown(Ref<Node> node) { node->Add<PopIn>(); }

// The order of the calls decides what covers what, since later children lie above earlier ones.
// `Refs` is taken by reference; a copy would be filled and then lost.
void BuildHub(const GameplayScene& scene) {
  const Ref<MainMenuView> hub = Screen<MainMenuView>(scene.ui.screens, "Hub");
  MainMenuRefs& refs = hub->Refs;
  refs.UIContainer = hub->m_UIContainer;

  // The buttons, the speech bubble, the VIP banner and the gear panel get this layer as their
  // parent, so one fade takes them away together.
  const Ref<Node> buttons = AddFadingLayer(refs.UIContainer, refs);
  AddButtons(buttons, refs);
  AddSpeechBubble(buttons, *hub);
  AddVipBanner(buttons, refs);
  AddGearPanel(buttons, hub);
  AddEntryCue(hub->m_UIObject);
  // Added to the screen's root after its body, so it lies above the buttons and outside their
  // fade.
  refs.BG = Shape(hub->m_UIObject, "Cover", kCanvasSize, kTransparent).Solid().Hidden();

  // It closes the tool shelf, which lies above the hub.
  refs.m_ToolsCabinetCloseButton =
      PillButton(scene.ui.top_bar, "CloseTools", "DONE").At(anchor::kBottom, 0, kBannerHeight + 50).Hidden();
  PopWhenShown(refs.m_ToolsCabinetCloseButton->Owner());
  AddHubOverlays(scene.ui.overlay, refs);

  hub->m_IdleLoops = hub->Owner()->Add<CustomerIdleLoops>();
  hub->m_ChairSpinner = hub->Owner()->Add<ChairSpinner>();
  // The chairs are read at this moment through two pointers that are not checked, so the world
  // refs must be in place and their chairs filled in.
  hub->m_ChairSpinner->Chairs = scene.game->m_Gameplay->m_GameplayWorldRefs->Chairs;
  hub->m_SettingsView = AddSettingsScreen(scene.ui.screens);
  scene.game->m_LevelsMenu = AddLevelList(scene.ui.screens);
  scene.game->m_MainMenuView = hub;
}

}  // namespace salon
