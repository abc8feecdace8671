/*
 * Builds the card used for pieces, for variations and for the floating offer, with its two
 * animators. The nodes are nested so that the animations don't fight: the root gives the width in
 * the row, the body scales as the card comes and goes, and the face scales on a click. Clips find
 * their targets by the names "Face", "Ring" and "Done", which must match those given while
 * building.
 */
#include "content/salon/decor.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/ui/widget_tweens.h"
#include "meta/decor/upgrade_menu_button.h"

namespace salon {
namespace {

using namespace kit;

constexpr float kCorner = 24;
constexpr Vec2 kWindowSize{140, 126};
constexpr float kWindowHeight = 22;
constexpr float kPlateHeight = -66;

// Lets a clip drive the width through x while the height stays fixed. The completed clip ends at
// -16, which cancels the row's gap of 16, so the finished card takes up no room.
void RowWidth(Node& card, Vec4 width) { WidgetOf(&card)->SetSize({width.x, kDecorCardSize.y}); }

/// It goes only after a pause, in which a bought card shows its tick.
std::shared_ptr<const AnimatorGraph> PresenceGraph() {
  const auto enter = ClipBuilder{0.3f}.Scale("", {{0, 0.3f}, {0.3f, 1, Ease::OutBack}}).Build();
  // Full size is held until 0.45 s, and the card then shrinks away by 0.7 s.
  const auto leave = ClipBuilder{0.7f}.Scale("", {{0, 1}, {0.45f, 1}, {0.7f, 0, Ease::InBack}}).Build();
  AnimatorLayer layer;
  layer.states = {
      {.name = "In", .clip = enter, .transitions = {{.to = "Out", .when = "in", .equals = 0, .fade_seconds = 0}}},
      {.name = "Out", .clip = leave, .transitions = {{.to = "In", .when = "in", .fade_seconds = 0}}}};
  // The "in" value starts at 1, so a new card enters by itself and leaves once it is set to 0.
  return std::make_shared<AnimatorGraph>(AnimatorGraph{{layer}, {{"in", 1}}});
}

std::shared_ptr<const AnimatorGraph> FaceGraph() {
  // Both outcomes start from 0.92. The chosen card grows to 1.03 with its ring shown, while the
  // others settle at 0.92 without one.
  const auto face = [](float scale, float ring) {
    return ClipBuilder{0.2f}
        .Scale("Face", {{0, 0.92f}, {0.2f, scale, Ease::OutBack}})
        .Number("Ring", widget_track::GraphicAlpha, {{0, ring}})
        .Build();
  };
  // Once it has gone, its place in the row closes up.
  const auto completed =
      ClipBuilder{1}
          .Scale("Done", {{0, 0}, {0.25f, 1, Ease::OutBack}})
          .Number("", RowWidth, {{0, kDecorCardSize.x}, {0.65f, kDecorCardSize.x}, {1, -kDecorCardGap}})
          .Build();
  AnimatorLayer layer;
  // No state here has a transition, so a change comes only from playing a state by its name.
  layer.states = {{.name = "Rest"},
                  {.name = "card_click", .clip = face(1.03f, 1)},
                  {.name = "card_click_other", .clip = face(0.92f, 0)},
                  {.name = "card_completed", .clip = completed}};
  return std::make_shared<AnimatorGraph>(AnimatorGraph{{layer}});
}

// The plates share one place and start hidden, so whoever fills the card has to show the one that
// fits.
Placed<Image> AddPlate(Ref<Node> face, std::string name, const Tone& tone) {
  return Slab(face, std::move(name), {kWindowSize.x, 42}, tone, 16).At(0, kPlateHeight).Hidden();
}

}  // namespace

Ref<UpgradeMenuButton> AddDecorCard(Ref<Node> parent, bool withPrice) {
  const auto root = Box(parent, withPrice ? "VariationCard" : "PieceCard", kDecorCardSize);
  const Ref<UpgradeMenuButton> card = root.Root()->Add<UpgradeMenuButton>();
  card->_button = MakeButton(root);
  card->_animSimple = root.Root()->Add<Animator>(FaceGraph());
  const Ref<Node> body = Box(root, "Body");
  card->_anim = body->Add<Animator>(PresenceGraph());

  const Ref<Node> face = Box(body, "Face");
  // The ring is 12 larger than the card and made before it, so 6 shows on each side. The corner
  // grows by the same 6 to keep the curves parallel.
  Shape(face, "Ring", kDecorCardSize + 12.0f, WithAlpha(palette::kGreen.main, 0), kCorner + 6);
  Card(face, "Card", kDecorCardSize, kCorner);
  card->_background = Shape(face, "Window", kWindowSize, kWhite, kCorner - 7).At(0, kWindowHeight);
  card->_radialBG = Rays(face, kWindowSize.y).At(0, kWindowHeight).Hidden();
  card->_image = Icon(face, "", kWindowSize.y - (withPrice ? 12 : 4)).At(0, kWindowHeight);

  card->_simple = AddPlate(face, "CashPlate", withPrice ? palette::kGreen : palette::kRose);
  card->_gift = AddPlate(face, "GiftPlate", palette::kLilac);
  // As a child of the plate it appears and goes with it. The plate is at -66, so a height of 140
  // puts the gift at 74, by the top of the card.
  Icon(card->_gift, "Gift", 50).At(-58, 140).Turned(12);
  card->_rewardedVideo = AddPlate(face, "VideoPlate", palette::kGold);
  card->_disabled = AddPlate(face, "TooDear", palette::kGrey);

  // A variation's plate shows what it costs, and its name moves to a tag on top.
  if (withPrice) {
    const auto tag = Card(face, "Tag", {122, 30}, kRound).At(0, kDecorCardSize.y / 2);
    card->_nameText = Label(tag, "", 18, 106).At(0, 1);
    // The price belongs to the face and not to one plate, so it reads the same over the cash plate
    // and the grey one.
    card->_priceText = Headline(face, "", 22, kWindowSize.x - 20).At(0, kPlateHeight + 3);
    // Moved past the price text so that, when shown, it covers the price with its own "FREE".
    card->_rewardedVideo->SetAsLastSibling();
    Icon(card->_rewardedVideo, "Video", 34).At(-40, 2);
    Headline(card->_rewardedVideo, "FREE", 22, 76, palette::kGold.ink).At(20, 3);
  } else {
    card->_nameText = Headline(face, "", 21, kWindowSize.x - 16).At(0, kPlateHeight + 3);
    // Kept empty and hidden so that _priceText is set on both kinds of card.
    card->_priceText = Headline(face, "").Hidden();
    Icon(card->_rewardedVideo, "Video", 50).At(54, 140);
  }

  // The veil comes after the plates and texts and so dims them; the ticks are added later and stay
  // clear.
  card->_whiteBg = Shape(face, "Veil", kDecorCardSize, WithAlpha(kWhite, 0.6f), kCorner).Hidden();
  card->_checkmark = Icon(face, "Tick", 96).At(0, kWindowHeight).Hidden();
  // A second tick, apart from _checkmark: it is always active but has no size until the completed
  // clip scales it up.
  Icon(face, "Tick", 96).At(0, kWindowHeight).Named("Done").Scaled(0);
  return card;
}

}  // namespace salon
