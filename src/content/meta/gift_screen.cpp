/*
 * Builds the screen on which the player picks a gift box and sees what it held. A hidden shelf
 * holds one template per box model, beside a snapping row for the boxes; above the row lie three
 * slots for winnings, below it a cash tag. The view's refs are the shared state: the helpers fill
 * them, and the slots and cash hang on the winnings layer, which must be made first. Boxes and
 * cash tag have animators whose clips find their target by node name, so those names must match.
 */
#include "content/kit/showers.h"
#include "content/level_end/level_end.h"
#include "content/meta/meta_content.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/assets/model.h"
#include "engine/ui/snap_list.h"
#include "foundation/extension_methods.h"
#include "meta/gift_box.h"
#include "meta/gift_pack_view.h"

namespace salon {
namespace {

using namespace kit;

// The position here becomes giftBoxIndex and the index in giftTemplates, so reordering the models
// renumbers the boxes.
constexpr std::array kBoxModels{"Models/Prizes/GiftRose", "Models/Prizes/GiftMint", "Models/Prizes/GiftLilac"};
/// The row is shown larger than the rules lay it out.
constexpr float kRowScale = 1.42f;
// This is a y position, not a size. The row, the light behind it, the burst and the icons'
// take-off point share it, so they move together.
constexpr float kRowHeight = -6;
constexpr float kSlotHeight = 236;
// Slot cards are 128 wide, so this leaves 14 between neighbours.
constexpr float kSlotPitch = 142;

/// The node "Pose" carries the box, and turns it about its foot.
std::shared_ptr<const AnimatorGraph> BoxMoves() {
  const auto lean = [](float degrees) { return Vec3{0, 0, degrees}; };
  // First and last keys are equal, so the loop has no visible jump.
  const auto idle = ClipBuilder{2.4f}
                        .Looping()
                        .Scale("Pose", {{0, 1}, {1.2f, 1.03f}, {2.4f, 1}})
                        .Rotation("Pose", {{0, lean(0)}, {0.6f, lean(2)}, {1.8f, lean(-2)}, {2.4f, lean(0)}});
  const auto entrance = ClipBuilder{0.5f}.Scale("Pose", {{0, 0}, {0.5f, 1, Ease::OutBack}});

  // It rattles harder and harder, crouches, and bursts.
  std::vector<Key<Vec3>> rattle{{0, lean(0)}};
  // Odd swings lean one way and even ones the other, a degree further each time: swing 1 is 5
  // degrees at 0.09 s, swing 8 is -12 degrees at 0.72 s. The last swing has to stay before the
  // upright key at 0.8 s to keep the keys in time order.
  for (int swing = 1; swing <= 8; ++swing) rattle.push_back({0.09f * swing, lean((swing % 2 ? 1 : -1) * (4 + swing))});
  rattle.push_back({0.8f, lean(0)});
  const auto open =
      ClipBuilder{1}
          .Rotation("Pose", rattle)
          .ScaleAxes("Pose",
                     {{0, Vec3{1}}, {0.7f, Vec3{1.08f}}, {0.88f, {1.22f, 0.8f, 1.22f}}, {1, {0.95f, 1.25f, 0.95f}}});

  // Entrance leads on to Idle, while Open has no transition out, so an opened box doesn't fall
  // back to idling by itself.
  const AnimatorLayer layer{
      .states = {{.name = "Idle", .clip = idle.Build()},
                 {.name = "Entrance", .clip = entrance.Build(), .transitions = {{.to = "Idle", .after = 1}}},
                 {.name = "Open", .clip = open.Build()}}};
  return std::make_shared<AnimatorGraph>(AnimatorGraph{.layers = {layer}});
}

// Makes one box, hidden and with its tap target disabled, so a copy must be shown and enabled
// before it can be picked. The panel width is the pitch without its spacing share: width * (1 +
// kSpacing) gives kPitch again.
Ref<GiftBoxRefs> AddBoxTemplate(Ref<Node> shelf, Ref<GiftPackView> view, int index) {
  constexpr float kSide = 42;
  const auto panel = Box(shelf, "GiftPanel", {GiftPackView::kPitch / (1 + GiftPackView::kSpacing), 200});
  const Ref<GiftBoxRefs> box = panel.Root()->Add<GiftBoxRefs>();
  box->giftBoxIndex = index;
  box->giftBox = Box(panel, "Gift", Vec2{1.45f * kSide}).Scaled(GiftPackView::kIdleScale).Hidden();
  box->giftBoxCollider = box->giftBox->Add<GiftSelection>();
  box->giftBoxCollider->giftPackView = view;
  box->giftBoxCollider->SetEnabled(false);

  // The pose node sits 0.55 * 42 = 23.1 below the centre, which makes the clips scale and turn the
  // box about its foot instead of its middle.
  const Ref<Node> pose = box->giftBox->AddChild("Pose")->At({0, -0.55f * kSide, 0});
  const Ref<Node> model = AddModel(pose, kBoxModels.at(index))->Scaled(kSide);
  // The right-hand turn applies first: the box turns 28 degrees about its upright axis, then the
  // whole is tilted by 18.
  model->SetLocalRotation(Euler(-18, 0, 0) * Euler(0, 28, 0));
  box->giftBoxLid = model->Find("Lid");
  box->giftBoxAnimator = box->giftBox->Add<Animator>(BoxMoves());
  return box;
}

void AddBoxRow(Ref<GiftPackView> view) {
  GiftPackRefs& refs = view->m_Refs;
  // Dividing the width by kRowScale and then scaling by it makes the row span exactly the canvas
  // width, while its contents appear 1.42 times larger.
  const auto row = Box(view->m_UIContainer, "Boxes", {kCanvasSize.x / kRowScale, 220}).At(0, kRowHeight);
  refs.scrollRect = row.Scaled(kRowScale).Root()->Add<ScrollView>();
  refs.scrollRect->content = Box(row, "Content");
  refs.snapList = row.Root()->Add<SnapList>();

  const Ref<Node> shelf = Box(view->Owner(), "Templates").Hidden();
  for (int index = 0; index < std::ssize(kBoxModels); ++index) {
    refs.giftTemplates.push_back(AddBoxTemplate(shelf, view, index));
  }
}

void AddSlots(GiftPackRefs& refs) {
  for (const float x : {-kSlotPitch, 0.0f, kSlotPitch}) {
    const auto card = Card(refs.cashSlots, "Slot", {128, 128}, 26).At(x, kSlotHeight);
    const auto well = Well(card, "Well", {112, 112}, 20);
    refs.slots.push_back({.placeholder = Headline(well, "?", 64, 0, palette::kLilac.main),
                          .endPosition = Box(refs.cashSlots, "Landing").At(x, kSlotHeight + 11)});
  }
  // Icons fly over all the cards, and names lie over the icons.
  for (GiftSlot& slot : refs.slots) {
    // A second loop is needed because later siblings draw on top: made in the first loop, an icon
    // would pass under the cards that follow it.
    slot.icon = Icon(refs.cashSlots, "", 92).Hidden();
    slot.name = Label(refs.cashSlots, "", 15, 106).At(slot.endPosition->AnchoredPosition().x, kSlotHeight - 43);
  }
  refs.toolSkinIconStartPosition = Box(refs.cashSlots, "TakeOff").At(0, kRowHeight);
}

void AddCash(GiftPackRefs& refs) {
  const auto holder = Box(refs.cashSlots, "Cash").At(0, -178);
  const auto tag = Slab(holder, "Tag", {190, 56}, palette::kLilac);
  refs.cashOrigin = Icon(tag, "Cash", 76).At(anchor::kLeft, 12, 6);
  refs.giftUnlockCash = Headline(tag, "0$", 32, 124, palette::kLilac.ink).At(22, 3).Named("GiftCash");
  refs.cashEffect = IconShower(refs.cashSlots, "Banknote");

  // The tag swells to one and a half times its size by 0.25 s, holds until 0.6 s and is back to
  // normal at 0.9 s, where Rest keeps it.
  const auto claim = ClipBuilder{0.9f}.Scale("Tag", {{0, 1}, {0.25f, 1.5f, Ease::OutBack}, {0.6f, 1.5f}, {0.9f, 1}});
  const AnimatorLayer layer{
      .states = {{.name = "Rest", .clip = ClipBuilder{1}.Scale("Tag", {{0, 1}}).Build()},
                 {.name = "Claim", .clip = claim.Build(), .transitions = {{.to = "Rest", .after = 1}}}},
      .from_any_state = {{.to = "Claim", .when = "ClaimReward", .fade_seconds = 0}}};
  refs.cashAnimator = holder.Root()->Add<Animator>(std::make_shared<AnimatorGraph>(AnimatorGraph{.layers = {layer}}));
}

}  // namespace

void BuildGiftScreen(const GameplayScene& scene) {
  const Ref<GiftPackView> view = Screen<GiftPackView>(scene.ui.screens, "GiftPack");
  view->m_GameData = scene.game->m_GameData;
  scene.game->m_GiftPackView = view;

  GiftPackRefs& refs = view->m_Refs;
  const OfferLayout layout = AddOfferLayout(view);
  refs.m_BlurScreen = layout.blur;
  refs.m_BgImage = layout.veil;
  refs.m_TopSection = layout.top;
  refs.m_BottomSection = layout.bottom;

  const Ref<Node> light = Box(view->m_UIContainer, "Light").At(0, kRowHeight);
  // First among its siblings, the light draws behind the boxes and the winnings.
  light->SetSiblingIndex(0);
  refs.m_Rays = AddPrizeLight(light);
  Sparkles(light, {420, 280}, 8);
  AddBoxRow(view);
  refs.cashSlots = Layer(view->m_UIContainer, "Winnings");
  AddSlots(refs);
  AddCash(refs);
  refs.m_Confetti = StarBurst(Box(view->m_UIContainer, "Burst").At(0, kRowHeight));

  RibbonTitle(layout.top, "PICK A GIFT!", 300).At(0, 38);
  // It does what a tap on the box does, and says that a video comes first.
  const auto open = VideoButton(layout.bottom, "OpenGift", "OPEN", {264, 84}).At(0, -8);
  refs.m_OpenButton = open;
  AddListener(open, {view, [view] { view->OnGiftClickEvent.Raise(); }});
  const auto close = TextButton(layout.bottom, "CloseGifts", GiftPackView::kCloseText, 21).At(0, -100).Sized(340, 52);
  refs.m_CloseButton = close;
  refs.m_CloseText = Placed<Text>{LabelOf(close)}.Sized(316, 40);
  // It takes the close button's place, so the two are meant to be shown in turn.
  refs.waitSpinner = Spinner(layout.bottom).At(0, -100);
}

}  // namespace salon
