/*
 * Lays out the screens around the game itself: advertisements, the privacy choices and the rating
 * prompt. The public functions create a screen's component, build its pieces below it and store
 * references to them in its fields; what the pieces do is up to those components. Within a screen,
 * backgrounds are built first, since later siblings lie in front. Pieces that must not show at
 * once are handed over hidden.
 */
#include "content/kit/service_screens.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "foundation/rate_us_view.h"
#include "services/advertisements.h"
#include "services/consent.h"

namespace salon {
namespace {

using namespace kit;

void AddPoster(Ref<Node> card) {
  Wallpaper(card, palette::kMint.main, palette::kLilac.main);
  const auto poster = Panel(card, "Poster", {420, 520}, palette::kLilac).At(0, 10);
  RibbonTitle(poster, "SHORT BREAK", 290).At(anchor::kTop, 0, 0);
  // A box without a size serves as a common centre, so the rays, the tools and the stars can be
  // moved as one. Only the rays turn and only the tools bob, because each motion is put on its own
  // node.
  const auto picture = Box(poster, "Picture").At(0, 62);
  Spin(Rays(picture, 370, WithAlpha(palette::kRose.light, 0.75f)), 16);
  Bob(Icon(picture, "Tools", 170));
  Sparkles(picture, {280, 240});
  Label(poster, "Salon tip", 32).At(0, -108).Tinted(palette::kRose.deep);
  Paragraph(poster, "Two thin coats of polish last longer than one thick one.", {330, 90}, 23).At(0, -176);
}

void AddAdCard(services::AdScreen& screen) {
  const auto card = Layer(screen.Owner(), "AdCard").Hidden();
  screen.card = card;
  // The poster's wallpaper covers the whole card, so it must come before the mark, the close
  // button and the progress bar.
  AddPoster(card);
  Headline(Chip(card, "AdMark", {66, 40}).At(anchor::kTopLeft, 54, -50), "AD", 20).At(0, 1);
  screen.close_button =
      RoundButton(card, "CloseAd", "Glyphs/Close", palette::kRose, 58).At(anchor::kTopRight, -50, -50);

  // Placing the bar moves its track, while the field receives the filler. The track runs from -126
  // to 174 and the clock ends at -119, so the clock overlaps its left end by 7.
  screen.progress = ProgressBar(card, "Progress", {300, 22}, palette::kGold).At(24, -312);
  const auto clock = Slab(card, "Clock", {62, 65}, palette::kGold).At(-150, -312);
  screen.countdown = Headline(clock, "3", 32, 44, palette::kGold.ink).At(0, 3);
  screen.reward_note = Headline(card, "Watch to the end for your reward", 23, 460).At(0, -378);
}

Ref<Node> AddBanner(Ref<Node> parent) {
  const auto banner = Shape(parent, "Banner", {kCanvasSize.x, kBannerHeight - 8}, kWhite).Solid();
  // With the pivot on its lower edge, y = 0 sets the banner flush with the bottom of the screen.
  // It is 56 high, which leaves 8 free in the strip of 64 that controls keep out of.
  banner.Pivot(anchor::kBottom).At(anchor::kBottom, 0, 0)->gradient = {
      palette::kLilac.main, palette::kRose.main, {1, 0}};
  Icon(banner, "Tools", 46).At(anchor::kLeft, 52, 0);
  Headline(banner, "Treat your toes today!", 24, 340, palette::kLilac.ink).At(0, 1);
  Headline(Chip(banner, "AdMark", {46, 28}).At(anchor::kRight, -44, 0), "AD", 14);
  return banner.Hidden();
}

Ref<Node> AddCrossPromotion(Ref<Node> parent) {
  // Measured from the screen's top left corner, the tile covers 14 to 98 across and 224 to 320
  // down, well below the top bar.
  const auto tile = Card(parent, "CrossPromotion", {84, 96}).At(anchor::kTopLeft, 56, -272).Solid();
  Icon(tile, "Gift", 56).At(0, 12);
  Label(tile, "More fun", 15, 74).At(0, -30);
  return tile.Hidden();
}

Ref<Toggle> AddChoice(Ref<Node> panel, std::string name, std::string text, float y) {
  const auto row = Well(panel, std::move(name), {390, 64}).At(0, y);
  // The toggle goes on the whole row, not on the small box at its end.
  const Ref<Toggle> toggle = row.Root()->Add<Toggle>();
  // The words run from -175 to 115 and the box starts at 137, so even the longest text, shrunk to
  // fit, stays clear of it.
  Label(row, std::move(text), 22, 290).At(-30, 1)->format.align = TextAlign::Left;
  const auto box = Card(row, "Box", {40, 40}, kRound).At(anchor::kRight, -38, 0);
  // The tick starts hidden, so a choice looks refused until the toggle shows it.
  toggle->check_mark = Icon(box, "Tick", 50).Hidden();
  return toggle;
}

std::shared_ptr<const AnimatorGraph> HeartbeatGraph() {
  AnimatorLayer layer;
  layer.states = {
      {.name = "HeartAnimation",
       .clip = ClipBuilder{1}.Looping().Scale("InLove", {{0, 1}, {0.2f, 1.14f}, {0.5f, 1}, {1, 1}}).Build()}};
  return std::make_shared<AnimatorGraph>(AnimatorGraph{.layers = {layer}});
}

}  // namespace

void AddAdScreen(Ref<Node> canvas) {
  const Ref<services::AdScreen> screen = Layer(canvas, "Advertisements").Root()->Add<services::AdScreen>();
  // The banner and the tile are siblings of the card and come before it. They can therefore show
  // without it, and it covers them when it is up.
  screen->banner = AddBanner(screen->Owner());
  screen->cross_promotion = AddCrossPromotion(screen->Owner());
  AddAdCard(*screen);
}

void AddConsentScreen(Ref<Node> canvas) {
  const Ref<services::ConsentScreen> screen = Layer(canvas, "Consent").Root()->Add<services::ConsentScreen>();
  // The component stays on the outer node and only this inner root is hidden, so hiding the screen
  // does not switch off the component that has to open it.
  screen->root = Layer(screen->Owner(), "Root").Hidden();
  Scrim(screen->root);
  // Without privacy addresses the links' row is empty, so it is kept short and the button close under the choices.
  const auto panel = Panel(screen->root, "Panel", {460, 560}, palette::kLilac);
  RibbonTitle(panel, "YOUR PRIVACY", 330, palette::kLilac).At(anchor::kTop, 0, 0);
  Icon(panel, "Glyphs/Shield", 76).At(0, 178).Tinted(palette::kMint.main);
  Paragraph(panel, "You decide what the game may use. You can change this at any time.", {380, 70}, 21).At(0, 98);
  screen->analytics_toggle = AddChoice(panel, "AllowAnalytics", "Play statistics", 16);
  screen->advertising_toggle = AddChoice(panel, "AllowAdvertising", "Personalised ads", -60);

  // The link is a hidden pattern inside the column. The column arranges only active children, so
  // the pattern takes up no room there.
  const auto link = MakeButton(Box(Column(panel, "Links", 0).At(0, -130), "PrivacyLink", {390, 36})).Hidden();
  Label(link, "", 18, 380).Tinted(palette::kLilac.deep);
  screen->link_template = link;
  screen->accept_button = PillButton(panel, "AcceptConsent", "OK").At(anchor::kBottom, 0, 64);
}

Ref<RateUsView> AddRatingPrompt(Ref<Node> parent) {
  const Ref<RateUsView> view = Screen<RateUsView>(parent, "RateUs");
  // The scrim goes under the outer object and the panel under the body, which keeps the dark veil
  // apart from the content.
  Scrim(view->m_UIObject);
  const auto panel = Panel(view->m_UIContainer, "Panel", {420, 440}).At(0, 30);
  RibbonTitle(panel, "HAVING FUN?", 310).At(anchor::kTop, 0, 0);
  const auto smiley = Box(panel, "Smiley").At(0, 82);
  Icon(smiley, "Faces/InLove", 140);
  const auto stars = Row(panel, "Stars", 6).At(0, -36);
  for (int i = 0; i < 5; ++i) Icon(stars, "Star", 60);

  RateUsViewRefs& refs = view->m_Refs;
  // The animator sits on the box around the face, and its clip reaches the face by the name
  // "InLove".
  refs.m_SmileyAnimator = smiley.Root()->Add<Animator>(HeartbeatGraph());
  refs.m_AcceptButton = PillButton(panel, "Rate", "RATE US").At(anchor::kBottom, 0, 76);
  refs.m_NoThanksButton = TextButton(view->m_UIContainer, "DeclineRating", "No thanks").At(0, -250);
  // The spinner shares its place with "No thanks", 60 below the panel's lower edge at 30 - 220 =
  // -190, so the two overlap if both are active.
  refs.m_SpinnerObject = Spinner(view->m_UIContainer).At(0, -250);
  return view;
}

}  // namespace salon
