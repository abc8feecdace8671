/*
 * Builds the decorating interface under one layer: the menu of pieces, the view of a piece's
 * variations with its buy button, and the small floating offer. The view components sit on the
 * shared root, while the menu and variations screens they control are hidden children that fade
 * through an animator. All the parts are created first and linked at the end, because the menu and
 * the variations refer to each other. They share the catalogue passed in, which must already have
 * its camera rig.
 */
#include "content/salon/decor.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/scene/scenes.h"
#include "meta/decor/floater_upgrades_manager.h"
#include "meta/decor/upgrade_menu_button.h"
#include "meta/decor/upgrade_variations_view.h"
#include "meta/decor/upgrades_view.h"

namespace salon {
namespace {

using namespace kit;

constexpr Vec2 kConfirmSize{244, 76};
/// Above the bottom of the screen.
constexpr float kConfirmHeight = kBannerHeight + 46;

/// A screen that is fading, in or out, lets the finger through.
void Presence(Node& node, Vec4 alpha) {
  // The clip writes to the screen node itself, so a WidgetGroup must be on it before the animator
  // runs.
  const Ref<WidgetGroup> group = node.Get<WidgetGroup>();
  group->alpha = alpha.x;
  group->blocks_pointer = alpha.x > 0.9f;
}

/// A hidden screen whose bool "fade" takes it away in 0.3 s.
Ref<Animator> AddFadingScreen(Ref<Node> parent, std::string name) {
  const auto fade = [](float from, float to) {
    return ClipBuilder{0.3f}.Number("", Presence, {{0, from}, {0.3f, to}}).Build();
  };
  AnimatorLayer layer;
  // Each clip begins at the alpha where the other ends, so the switch needs no blending. Setting
  // "fade" back to 0 brings the screen in again.
  layer.states = {
      {.name = "Shown", .clip = fade(0, 1), .transitions = {{.to = "Faded", .when = "fade", .fade_seconds = 0}}},
      {.name = "Faded",
       .clip = fade(1, 0),
       .transitions = {{.to = "Shown", .when = "fade", .equals = 0, .fade_seconds = 0}}}};
  const Ref<Node> screen = Layer(parent, std::move(name)).Hidden();
  screen->Add<WidgetGroup>();
  return screen->Add<Animator>(std::make_shared<AnimatorGraph>(AnimatorGraph{{layer}}));
}

/// A soft dusk along the bottom, on which the cards stand out.
void AddDusk(Ref<Node> screen, float height) {
  // Placed by its centre, so half its height puts the lower edge on the bottom of the screen.
  const auto dusk = Shape(screen, "Dusk", {kCanvasSize.x, height}, kWhite).At(anchor::kBottom, 0, height / 2);
  dusk->gradient = {WithAlpha(palette::kLilac.deep, 0), WithAlpha(palette::kLilac.deep, 0.62f)};
}

Ref<Button> AddBackButton(Ref<Node> screen, std::string name) {
  return RoundButton(screen, std::move(name), "Glyphs/Back", palette::kRose, 68).At(anchor::kTopLeft, 50, -48);
}

Ref<UpgradesView> AddMenu(Ref<Node> parent) {
  // With the margins that the rules give a full row, three cards fill it exactly.
  constexpr float kRowWidth = 3 * kDecorCardSize.x + 2 * kDecorCardGap + 2 * 85;
  // The component goes on the parent and not on the screen, so hiding the screen doesn't switch it
  // off. The row width comes to 468 for cards, 32 for gaps and 170 for margins: 670.
  const Ref<UpgradesView> menu = parent->Add<UpgradesView>();
  menu->m_anim = AddFadingScreen(parent, "DecorMenu");
  const Ref<Node> screen = menu->m_upgradesMenu = menu->m_anim->Owner();
  AddDusk(screen, 340);
  // Clears the row below: cards 186 high centred at 112 reach up to 205 above the banner.
  RibbonTitle(screen, "DECORATE", 250, palette::kMint).Scaled(0.8f).At(anchor::kBottom, 0, kBannerHeight + 246);
  AddBackButton(screen, "CloseDecor")->OnClick.Add(menu, &UpgradesView::OnBackButtonPressed);
  menu->m_buttonsContainer = Row(screen, "Pieces", kDecorCardGap)
                                 .Sized(kRowWidth, kDecorCardSize.y)
                                 .At(anchor::kBottom, 0, kBannerHeight + 112);
  // The card is kept with the templates and not in the row, so the row holds nothing until cards
  // are cloned into it.
  menu->m_cardTemplate = AddDecorCard(Templates(), false);
  return menu;
}

void AddConfirmButton(Ref<Node> screen, UpgradeVariationsView& view) {
  // The slot is 16 larger than its faces each way, 260 by 92, which leaves a rim of 8 around them.
  const auto slot = MakeButton(Box(screen, "BuyDecor", kConfirmSize + 16.0f)).At(anchor::kBottom, 0, kConfirmHeight);
  slot.Root()->Add<WidgetMask>()->corner_radius = 36;
  view.m_buttonUpgradeConfirm = slot;
  // Makes one of two faces that fill the same slot. The icon's name also names the node.
  const auto add_face = [&](const char* icon, const char* text, const Tone& tone) {
    const auto face = Slab(slot, icon, kConfirmSize, tone, 32);
    Icon(face, icon, 52).At(anchor::kLeft, 44, 4);
    // Dark enough for a price in red.
    Shape(face, "Inlay", {150, 48}, palette::kPlum, kRound).At(32, 4);
    Headline(face, text, 30, 128, palette::kNight).At(32, 5);
    return face;
  };
  // The label is handed to the view, so the text given here is only what it starts with.
  const auto cash = add_face("Tick", "£", palette::kGreen);
  view.CashButton = cash.Frame();
  view.m_buttonCashText = LabelOf(cash);
  // Starts hidden, as the cash face lies in the same place. Swapping the two frames changes the
  // offer while the button stays the same.
  view.RVButton = add_face("Video", "GET IT", palette::kGold).Hidden().Frame();
}

Ref<UpgradeVariationsView> AddVariations(Ref<Node> parent) {
  const Ref<UpgradeVariationsView> view = parent->Add<UpgradeVariationsView>();
  view->m_anim = AddFadingScreen(parent, "Variations");
  const Ref<Node> screen = view->m_anim->Owner();
  AddDusk(screen, 400);
  view->m_backButton = AddBackButton(screen, "CloseVariations");
  // The cards are centred 148 above the button's centre and reach down to 55 above it, 9 clear of
  // the slot's upper edge at 46.
  view->m_buttonsContainer = Row(screen, "Looks", kDecorCardGap).At(anchor::kBottom, 0, kConfirmHeight + 148);
  view->m_cardTemplate = AddDecorCard(Templates(), true);
  view->cashObject = Box(screen, "Till").At(0, 110);
  AddConfirmButton(screen, *view);
  return view;
}

}  // namespace

void AddDecorScreens(Ref<Node> screens, Ref<UpgradesManager> catalogue) {
  const Ref<Node> root = Layer(screens, "Decorating");
  const Ref<UpgradesView> menu = AddMenu(root);
  const Ref<UpgradeVariationsView> variations = AddVariations(root);
  const Ref<FloaterUpgradesManager> floater = root->Add<FloaterUpgradesManager>();
  // The box holds the position and the scale of 0.7, so the card inside keeps its normal size and
  // its animations work as they do elsewhere.
  floater->m_buttonTemplate = AddDecorCard(Box(root, "FloatingOffer").At(anchor::kLeft, 72, 150).Scaled(0.7f), false);
  // Only the card is switched off; the box around it stays active.
  floater->m_buttonTemplate->Owner()->SetActive(false);
  // Takes the place of a piece's name on the plate.
  floater->m_buttonTemplate->_nameText->text = "FREE";

  menu->m_upgradesManager = variations->m_upgradesManager = floater->m_upgradesManager = catalogue;
  // Only the menu and the floating offer get the camera rig; the variations view is given none
  // here.
  menu->m_cameraTransitions = floater->m_cameraTransitions = catalogue->m_cameraTransitions;
  menu->m_floateerUpgradesManager = variations->m_floateerUpgradesManager = floater;
  menu->m_variationsView = variations;
  variations->m_upgradesView = menu;
}

}  // namespace salon
