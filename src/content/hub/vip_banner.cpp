/*
 * Builds what the hub shows for a VIP: a banner of two halves that slide together, its headers,
 * the box with the request, and the buttons to accept or skip. The halves are moved by an animator
 * that finds them by name, so those names tie the clip to the nodes. The request box and the
 * buttons are siblings of the banner and not its children, so they can be shown at a different
 * time.
 */
#include "content/hub/hub.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"
#include "engine/assets/resources.h"
#include "screens/main_menu_refs.h"

namespace salon {
namespace {

using namespace kit;

constexpr int kSpecialHeaders = 8;
constexpr Vec2 kHalfSize{300, 150};

/// The halves rush in from both sides and meet in the middle.
std::shared_ptr<const AnimatorGraph> BannerGraph() {
  const auto from = [](float side) -> std::vector<Key<Vec3>> {
    // The halves are 300 wide, so they stop with their middles at -150 and 150, where their inner
    // edges touch at 0. They start 430 out and take half a second.
    return {{0, {side * 430, 0, 0}}, {0.5f, {side * kHalfSize.x / 2, 0, 0}, Ease::OutBounce}};
  };
  AnimatorLayer layer;
  // "Left" and "Right" must match the names given to the halves, which have to be direct children
  // of the animator's node.
  layer.states = {
      {.name = "in", .clip = ClipBuilder{0.5f}.Position("Left", from(-1)).Position("Right", from(1)).Build()}};
  return std::make_shared<AnimatorGraph>(AnimatorGraph{{layer}});
}

// `side` is -1 or 1 and mirrors the star: on the left it sits at -86, turned by 12, on the right
// at 86, turned by -12.
Ref<Node> AddBannerHalf(Ref<Node> banner, std::string name, float side) {
  const auto half = Shape(banner, std::move(name), kHalfSize, kWhite);
  half->gradient = {palette::kLilac.deep, palette::kPlum};
  for (const Vec2 edge : {anchor::kTop, anchor::kBottom}) {
    Shape(half, "Braid", {kHalfSize.x, 8}, kWhite).At(edge, 0, 0)->gradient = {palette::kGold.light,
                                                                               palette::kGold.main};
  }
  Icon(half, "Star", 34).At(side * 86, 0).Turned(side * -12);
  return half;
}

void AddHeaders(Ref<Node> banner, MainMenuRefs& refs) {
  // The rules leave the logo at 0.33 of its size, and the special header at 0.35.
  refs.VipSimpleHeader = Box(banner, "Plain").At(0, 22);
  // Dividing by the scale it ends with makes it about 758 wide, which then shows as 250.
  refs.vipLogo = Icon(refs.VipSimpleHeader, "Hub/VipLogo", 250 / 0.33f);
  refs.SpecialVipHeader = Box(banner, "Special").At(0, 6);
  refs.SpecialVipHeaderTransform = Box(refs.SpecialVipHeader, "Growing");
  // The scale of about 2.86 undoes the 0.35 that the parent is left at, so the icon shows at its
  // own size.
  refs.SpecialVipIcon = Icon(refs.SpecialVipHeaderTransform, "", 0).Scaled(1 / 0.35f);
  // Loads VipHeader0 to VipHeader7, so the index in the list is the number in the file name. The
  // count has to grow with the files.
  for (int i = 0; i < kSpecialHeaders; ++i) {
    refs.SpecialVipImages.push_back(LoadSprite(fmt::format("Icons/Hub/VipHeader{}", i)));
  }
}

void AddRequestBox(Ref<Node> parent, MainMenuRefs& refs) {
  constexpr Vec2 kSize{420, 110};
  constexpr float kHeight = 320;
  // The glow is 40 larger than the card, so 20 shows on each side, just the width of its soft
  // edge. It is added first in order to lie beneath the card.
  const auto glow =
      Shape(parent, "RequestGlow", kSize + 40.0f, palette::kGold.light, 44).At(anchor::kBottom, 0, kHeight);
  glow->feather = 20;
  refs.borderGlow = glow.Hidden();
  refs.requestBox = Card(parent, "Request", kSize, 26).At(anchor::kBottom, 0, kHeight).Hidden();
  refs.vipStatement = Paragraph(refs.requestBox, "", kSize - 30.0f);
}

}  // namespace

// The banner is stacked from back to front: rays, halves, headers, sparkles. Adding the headers
// before the halves would hide them.
void AddVipBanner(Ref<Node> parent, MainMenuRefs& refs) {
  const auto banner = Box(parent, "VipBanner").At(anchor::kTop, 0, -166).Hidden();
  refs.VIPBanner = banner;
  refs.rays = Rays(banner, 330, WithAlpha(palette::kGold.light, 0.85f)).Hidden();
  refs.vipBannerLeft = AddBannerHalf(banner, "Left", -1);
  refs.vipBannerRight = AddBannerHalf(banner, "Right", 1);
  banner.Root()->Add<Animator>(BannerGraph());
  AddHeaders(banner, refs);
  Sparkles(banner, {480, 190}, 7);
  AddRequestBox(parent, refs);

  const auto accept = VideoButton(parent, "AcceptVip", "START", {320, 84}).At(anchor::kBottom, 0, 172).Hidden();
  PopWhenShown(accept);
  refs.m_StartVIPCustomerButton = accept;
  refs.m_StartVIPButtonText = LabelOf(accept);
  refs.m_VIPButtonShine = Shine(accept);

  const auto skip = TextButton(parent, "SkipVip", "NOPE!").At(anchor::kBottom, 0, 100).Hidden();
  PopWhenShown(skip);
  refs.m_SkipVIPCustomerButton = skip;
  refs.m_SkipVIPButtonText = LabelOf(skip);
  // Takes the place of the skip button, at the same height, so the two are meant to take turns.
  refs.waitSpinner = Spinner(parent).At(anchor::kBottom, 0, 100).Hidden();
}

}  // namespace salon
