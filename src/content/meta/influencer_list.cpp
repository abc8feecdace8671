/*
 * Builds the list of influencers whom the player can hire, and the celebration shown for a new
 * one. It first registers the portraits by id, then lays out a masked scrolling panel, a hidden
 * row template and the large portrait with rays and confetti. The card component holds both looks
 * of a row, colours for the enabled and the disabled state, so a copy can be switched without
 * rebuilding it. The view's refs tie the parts together.
 */
#include "content/kit/showers.h"
#include "content/level_end/level_end.h"
#include "content/meta/meta_content.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/icon_refs.h"
#include "meta/influncers_card.h"
#include "meta/influncers_view.h"

namespace salon {
namespace {

using namespace kit;

// One hired and one locked icon must exist for each id from 0 to 5.
constexpr int kPortraits = 6;
constexpr Vec2 kWindow{456, 596};

// The x given is the centre of the text box, so half the width is added to keep the left edge at
// 122 for any width: 176 gives 210, 300 gives 272. The portrait ends at 113, which leaves a gap of
// 9.
Placed<Text> AddLine(Ref<Node> card, float size, float width, float y) {
  const auto line = Label(card, "", size, width).At(anchor::kLeft, 122 + width / 2, y);
  line->format.align = TextAlign::Left;
  return line;
}

// Puts the hire button and the hired badge in the same place; neither is hidden here, so the card
// has to choose between them.
void AddHireButton(Ref<Node> face, InfluncersCard& card) {
  const auto place = Box(face, "Hiring").At(anchor::kRight, -70, 16);
  const auto button = IconPillButton(place, "Hire", "Lock", "HIRE", palette::kGold, {122, 56});
  card.m_UnlockButton = button;
  const Ref<Node> lock = button.Root()->Find("Icon");
  lock->SetLocalScale(0.72f);
  // It covers the lock.
  card.m_WatchVideoIcon = Icon(lock, "Video", 60);

  using palette::kGold, palette::kGrey;
  // The first pair of colours is the gold look and the second the grey one, the same order as in
  // the card's own entry.
  card.m_GradientImages.push_back(
      {button.Root()->Find("Face")->Get<Image>(), {kGold.light, kGold.main}, {kGrey.light, kGrey.main}});
  card.m_SimpleImages.push_back({button.Root()->Get<Image>(), kGold.deep, kGrey.deep});

  const auto hired = Box(place, "Hired");
  Icon(hired, "Tick", 44).At(0, 10);
  Label(hired, "HIRED", 17, 100).At(0, -21).Tinted(palette::kGreen.deep);
  card.m_IsHiredIcon = hired;
}

Ref<Node> AddRowTemplate(Ref<Node> shelf) {
  const auto row = Box(shelf, "Influencer", {kWindow.x, InfluncersView::kRowHeight});
  // The card is 13 lower than its row, and that difference is the gap between neighbouring cards.
  const auto face = Card(row, "Card", {kWindow.x - 20, InfluncersView::kRowHeight - 13}, 24).At(0, -3);
  InfluncersCard& card = *face.Root()->Add<InfluncersCard>();
  card.m_GradientImages.push_back({face, {kWhite, palette::kBlush}, {Rgb(0xf4f0f8), palette::kGrey.light}});

  card.m_CharacterImage = Shape(face, "Portrait", {104, 104}, kWhite, 18).At(anchor::kLeft, 61, 0);
  card.m_CharacterName = AddLine(face, 25, 176, 32);
  card.m_Quality = AddLine(face, 18, 176, 3).Tinted(palette::kRose.deep);
  // This line may be wider than the two above it because it runs below the hire button. They end
  // at 298, just short of the button's left edge at 305.
  card.m_UnlockBenifit = AddLine(face, 17, 300, -34);
  card.m_EnableText = palette::kLilac.ink;
  card.m_DisabledText = palette::kGrey.deep;
  AddHireButton(face, card);
  return row;
}

void AddCelebration(Ref<Node> parent, InfluncersRefs& refs) {
  const auto star = Box(parent, "NewStar");
  refs.m_UnlockedImageContainer = star;
  for (const Ref<Node>& rays : AddPrizeLight(star)) Spin(rays, 8);
  const auto frame = Card(star, "Frame", {300, 300}, 40).Turned(4);
  refs.m_UnlockedImage = Shape(frame, "Portrait", {276, 276}, kWhite, 30);
  refs.m_InfluncerQuality = RibbonTitle(star, "", 330, palette::kLilac).At(0, -170);
  // It hangs on the parent and not on the star, so hiding the star's container doesn't hide the
  // confetti.
  refs.m_Confetti = StarBurst(parent);
}

}  // namespace

void BuildInfluencerList(const GameplayScene& scene) {
  // An IconRefs must already be somewhere under the root, because it is used without a check.
  const Ref<IconRefs> icons = scene.root->GetInChildren<IconRefs>();
  for (int id = 0; id < kPortraits; ++id) {
    // Icons are appended, so an id equals its index only if both lists start empty.
    icons->influncerUnlockedRefs.emplace_back(fmt::format("Icons/Influencers/Hired{}", id));
    icons->influncersLockedRefs.emplace_back(fmt::format("Icons/Influencers/Locked{}", id));
  }

  const Ref<InfluncersView> view = Screen<InfluncersView>(scene.ui.screens, "InfluencerList");
  scene.game->m_influncersView = view;
  InfluncersRefs& refs = view->Refs;
  refs.m_Blur = AddOfferLayout(view).blur;

  // The extra 122 of height leaves 26 below the window and 96 above it for the ribbon and the
  // subtitle.
  const auto panel = Panel(view->m_UIContainer, "Panel", kWindow + Vec2{40, 122}).At(0, -22);
  RibbonTitle(panel, "INFLUENCERS", 290, palette::kLilac).At(anchor::kTop, 0, -4);
  Label(panel, "Invite a star to your salon", 19, 380).At(anchor::kTop, 0, -70).Tinted(palette::kSoftPlum);
  refs.m_CloseBtn = CloseButton(panel, "CloseInfluencers");

  const auto window = Well(panel, "Window", kWindow, 26).At(anchor::kBottom, 0, kWindow.y / 2 + 26);
  window.Root()->Add<WidgetMask>()->corner_radius = 26;
  const auto list = ScrollArea(window, "List", kWindow, Axis::Vertical, 0);
  refs.m_ViewPort = list.Frame();
  refs.m_DataContainer = list->content;
  view->m_RowContainer = AddRowTemplate(Box(view->Owner(), "Templates").Hidden());
  AddCelebration(view->m_UIContainer, refs);
}

}  // namespace salon
