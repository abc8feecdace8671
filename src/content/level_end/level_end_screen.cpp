/*
 * Builds the level-end screen piece by piece and records each piece in the view's refs.
 * Full-screen effects, the magazine cover and the photo hang from the screen's root, while the
 * meter, tool progress, cash tags and reward panel go into its container. The order of the calls
 * is the drawing order, arranged around the blur layer. Ordinary and VIP variants are built side
 * by side, and many parts start hidden.
 */
#include "content/kit/showers.h"
#include "content/level_end/level_end.h"
#include "engine/assets/resources.h"
#include "screens/level_end_tool_progress_bar_view.h"
#include "screens/level_end_view.h"

namespace salon {
namespace {

using namespace kit;

// Keeps the order of `moods`, so a face is chosen by its position in the list.
std::vector<SpritePtr> Faces(std::initializer_list<std::string> moods) {
  std::vector<SpritePtr> faces;
  for (const std::string& mood : moods) faces.push_back(LoadSprite("Icons/Faces/" + mood));
  return faces;
}

void AddShowers(Ref<Node> root, LevelEndRefs& refs) {
  refs.m_ConffetiParticle = ConfettiShower(root);
  refs.m_MoneyShowerParticle = IconShower(root, "Banknote");
  // Both VIP showers hang from one hidden layer, so a single switch shows or hides the pair; the
  // confetti and banknotes stay independent of it.
  refs.m_VipParticles = Layer(root, "VipShowers").Hidden();
  refs.m_HeartShowerParticle = IconShower(refs.m_VipParticles, "Heart");
  refs.m_HeartEyesShowerParticle = IconShower(refs.m_VipParticles, "Faces/InLove");
}

void AddDayRibbon(Ref<Node> root, LevelEndRefs& refs) {
  // The ribbon has a layer of its own, so the layer can be switched without touching the ribbon's
  // scale or place.
  refs.m_NonBlurScreen = Layer(root, "Ordinary").Hidden();
  refs.m_DayText = RibbonTitle(refs.m_NonBlurScreen, "天数 1", 210).At(anchor::kTop, 0, -112).Scaled(0.9f);
}

void AddCoverLine(Ref<Node> cover, std::string shout, std::string words, const Tone& tone, float y) {
  // Both lines hang from one tilted box and therefore slant together, the second staying 30 below
  // the first along the slant.
  const auto lines = Box(cover, "CoverLine").At(anchor::kLeft, 104, y).Turned(6);
  Headline(lines, std::move(shout), 30, 150, tone.ink)->foot_tint = tone.light;
  Headline(lines, std::move(words), 17, 150).At(0, -30);
}

/// Frames a VIP as if she were on the front of a magazine.
Ref<Node> AddMagazineCover(Ref<Node> root) {
  const auto cover = Layer(root, "MagazineCover").Hidden();
  const auto border = Shape(cover, "Border", Vec2{0}, kWhite, 26).Stretched(10);
  // A transparent gradient leaves just the white rim, which frames the picture without covering
  // it.
  border->gradient = {kTransparent, kTransparent};
  border->rim_width = 6;
  const auto masthead = Headline(cover, "GLAM", 104, 320, palette::kRose.ink).At(anchor::kTop, -32, -110);
  masthead->foot_tint = palette::kRose.light;
  masthead->weight = 0.045f;
  Icon(masthead, "Crown", 66).At(anchor::kTopLeft, 30, -2).Turned(22);
  AddCoverLine(cover, "EXCLUSIVE", "The secret salon", palette::kGold, 272);
  AddCoverLine(cover, "10 LOOKS", "from tip to toe", palette::kMint, 196);
  // Uses the masthead's anchor and offset, so the sparkles stay centred on the title; move the two
  // together.
  Sparkles(cover, {330, 130}, 5).At(anchor::kTop, -32, -110);
  return cover;
}

/// Large at first, and pinned to the corner at less than a third of this size.
void AddFeetPhoto(Ref<Node> root, LevelEndRefs& refs) {
  // The scale applies to everything on the card: 380 by 480 starts out as 228 by 288.
  const auto photo = Card(root, "FeetPhoto", {380, 480}, 22).At(anchor::kBottomLeft, 270, 520).Turned(-5).Scaled(0.6f);
  refs.FeetImageContainer = photo.Hidden();
  photo->shadow = {WithAlpha(palette::kNight, 0.4f), {0, -10}, 28};
  const auto ground = Shape(photo, "Ground", {340, 340}, kWhite, 12).At(anchor::kTop, 0, -190);
  ground->gradient = {palette::kLilac.light, palette::kRose.light};
  // As large as the ground and lying over it, so the gradient shows only where the picture is
  // absent or see-through.
  refs.FeetImage = Shape(ground, "Picture", {340, 340}, kWhite, 12);
  Sparkles(ground, {250, 250}, 5);
  Shape(photo, "Tape", {120, 40}, WithAlpha(palette::kMint.light, 0.85f), 5).At(anchor::kTop, 0, 0).Turned(4);

  Icon(photo, "Heart", 62).At(anchor::kBottomLeft, 54, 82);
  refs.LikeText = Label(photo, "0", 54, 150).At(anchor::kBottomLeft, 170, 83).Tinted(palette::kRose.deep);
  refs.LikeText->format.align = TextAlign::Left;
  refs.LikeText->weight = 0.03f;
  // Starts without a picture; the faces to choose from are in the list below, the milder one
  // first.
  refs.emoji = Icon(photo, "", 60).At(anchor::kBottomRight, -54, 82);
  refs.Emojis = Faces({"Happy", "InLove"});
  refs.m_InstaComment = Label(photo, "", 22, 336).At(anchor::kBottom, 0, 29);
}

void AddSatisfactionMeter(Ref<Node> body, LevelEndRefs& refs) {
  // The rules show the meter at 0.6 of its holder.
  const auto holder = Box(body, "SatisfactionHolder").At(anchor::kBottom, 0, 170).Scaled(1.5f);
  // Starts at nothing. At the 0.6 named above, the holder's 1.5 brings the meter to 0.9, so the
  // bar's 400 appears as 360.
  const auto meter = Box(holder, "Satisfaction").Scaled(0);
  refs.SatisfactionContainer = meter;
  Headline(meter, "SATISFACTION", 32).At(0, 66);
  refs.SatisfactionFiller = ProgressBar(meter, "Bar", {400, 36}, palette::kRose);
  refs.Emoji = Icon(meter, "", 70).Named("Mood");
  // Ordered from worst to best, so a higher index must mean a happier customer.
  refs.Emojies = Faces({"Angry", "Sad", "Calm", "Happy", "InLove"});
  refs.HeartBurstAnimation = HeartBurstTemplate();
  refs.CashBurstAnimation = CashBurstTemplate();
}

Ref<LevelEndToolProgressBarView> AddToolProgress(Ref<Node> body) {
  const auto card = Card(body, "ToolProgress", {128, 164}, 24).At(anchor::kTopLeft, 80, -262).Hidden();
  // The view sits on the card's own node, so hiding the card hides the view with it.
  const Ref<LevelEndToolProgressBarView> view = card.Root()->Add<LevelEndToolProgressBarView>();
  const auto tab = Slab(card, "Tab", {116, 34}, palette::kLilac).At(anchor::kTop, 0, 2);
  Headline(tab, "NEXT TOOL", 15, 96, palette::kLilac.ink).At(0, 2);

  const auto well = Well(card, "Well", {108, 100}).At(0, 10);
  // The pictures take their own size, which is made for the reveal.
  const auto pictures = Box(well, "Pictures").Scaled(0.4f);
  view->m_EmptyImage = Icon(pictures, "", 0);
  // A child of the empty picture, so it lies exactly over it and follows it. Filling from the
  // bottom makes the finished picture rise over the empty one.
  view->m_FillerImage = Icon(view->m_EmptyImage->Owner(), "", 0);
  view->m_FillerImage->fill_mode = FillMode::FromBottom;
  view->m_ProgressPercentage = Headline(well, "0%", 21, 62, palette::kLilac.ink).At(anchor::kBottomRight, -32, 10);
  view->m_ToolNameText = Label(card, "", 16, 112).At(anchor::kBottom, 0, 22);
  return view;
}

// Pairs the amount's text with the tag as its outer node, so one result serves both to change the
// text and to show or hide the whole tag. The place is fixed here, which means that tags under one
// body coincide.
Placed<Text> AddCashTag(Ref<Node> body, std::string name) {
  const auto tag =
      Slab(body, std::move(name), {150, 56}, palette::kGold).At(anchor::kRight, -92, 8).Turned(-6).Hidden();
  Icon(tag, "Cash", 64).At(anchor::kLeft, 14, 4);
  return {Headline(tag, "£0", 27, 90, palette::kGold.ink).At(16, 3), tag};
}

}  // namespace

Ref<LevelEndView> AddLevelEndScreen(Ref<Node> screens) {
  const Ref<LevelEndView> view = Screen<LevelEndView>(screens, "LevelEnd");
  const Ref<Node> root = view->m_UIObject;
  const Ref<Node> body = view->m_UIContainer;
  LevelEndRefs& refs = view->refs;

  AddShowers(root, refs);
  AddDayRibbon(root, refs);
  refs.magazineCoverContainer = AddMagazineCover(root);
  // Everything added to the root so far lies beneath this layer. The container already existed, so
  // the next line has to lift it above the blur; the photo and the flash are added later and end
  // up above the container.
  refs.m_BlurScreen = AddScreenBlur(root);
  body->SetAsLastSibling();
  AddFeetPhoto(root, refs);
  refs.m_Flash = Shape(root, "Flash", kCanvasSize, WithAlpha(kWhite, 0.65f)).Hidden();

  AddSatisfactionMeter(body, refs);
  refs.m_ToolProgressView = AddToolProgress(body);
  const auto cash = AddCashTag(body, "CashTag");
  // The same result fills both refs: the tag's outer node here and its text on the next line.
  refs.m_CashTag = cash;
  refs.m_EarnedCashText = cash;
  const auto vip_cash = AddCashTag(body, "VipCashTag");
  refs.m_VIPCashTag = vip_cash;
  refs.m_VIPEarnedCashText = vip_cash;
  AddRewardPanel(view);
  AddReserveWidgets(body, refs);
  return view;
}

}  // namespace salon
