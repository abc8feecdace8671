// Widgets of the level-end screen that its rules can show, but that the level flow keeps hidden.

#include "content/level_end/level_end.h"
#include "screens/level_end_refs.h"
#include "screens/level_end_rewards_bar_view.h"

namespace salon {
namespace {

using namespace kit;

// Segments are made in advance, one for each possible cell, and the bar's width follows: 8 * 60 =
// 480.
constexpr int kMostCells = 8;
constexpr float kCellSize = 44;
// From the centre of one cell to the next, which leaves a gap of 60 - 44 = 16.
constexpr float kCellPitch = 60;

void AddPost(Ref<Node> body, LevelEndRefs& refs) {
  const auto post = Card(body, "Post", {440, 400}).Hidden();
  refs.m_InstaPost = post;
  refs.initialImage = Shape(post, "Before", {196, 240}, kWhite, 14).At(-104, 60);
  refs.finalImage = Shape(post, "After", {196, 240}, kWhite, 14).At(104, 60);
  Icon(post, "Heart", 36).At(-40, -88);
  refs.m_TotalLikes = Label(post, "0", 28, 80).At(24, -88);
  // The rules keep both buttons at 0.35 of their holder.
  const auto holder = Box(post, "Buttons").At(0, -152).Scaled(1 / 0.35f);
  // The holder enlarges the offset but its scale cancels out for the button: 36 / 0.35 is about
  // 103 on the card, while the button appears at its written 190 by 64. The two centres are then
  // about 206 apart, leaving a gap of 16.
  refs.m_CollectButton = PillButton(holder, "CollectPost", "COLLECT", palette::kGreen, {190, 64}).At(-36, 0);
  refs.m_AdsButton = VideoButton(holder, "BoostPost", "BOOST", {190, 64}).At(36, 0);
}

void AddVipBonus(Ref<Node> body, LevelEndRefs& refs) {
  const auto bonus = Box(body, "VipBonus").Hidden();
  refs.vipBonusCashContainer = bonus;
  refs.rays = Rays(bonus, 520, palette::kGold.light);
  refs.bonusCashBanner = RibbonTitle(bonus, "VIP BONUS", 290, palette::kGold).At(0, 120);
  // Hangs from the banner, not from the bonus box, so it moves and scales with the banner.
  refs.m_VIPCustomerBonusCashText = Headline(refs.bonusCashBanner, "", 28, 200).At(0, -66);
  // It swells to three times this size.
  refs.totalCashEarnedFromVIPCustomer = Headline(bonus, "", 28, 120).At(0, -30);
  // Shares the height of the cash total above and overlaps it, so only one of the two should be
  // visible at a time.
  refs.diamondsEarnedFromVIPCustomer = Headline(bonus, "", 64, 200).At(24, -30).Hidden();
  // A child of the amount's node, so it is shown and hidden with the amount.
  Icon(refs.diamondsEarnedFromVIPCustomer->Owner(), "Diamond", 70).At(-90, 0);
}

Ref<LevelEndBarCellView> AddCell(Ref<Node> templates, const std::string& icon) {
  const auto disc = Card(templates, "Cell", Vec2{kCellSize}, kRound);
  const Ref<LevelEndBarCellView> cell = disc.Root()->Add<LevelEndBarCellView>();
  // Smaller than the disc by 8, which leaves a ring of 4 of the card around the radial fill.
  cell->m_FillerImage = Shape(disc, "Fill", Vec2{kCellSize - 8}, palette::kGreen.light, kRound);
  cell->m_FillerImage->fill_mode = FillMode::Radial;
  // Added after the fill so that the icon stays visible on top of it however full the cell is.
  cell->m_IconImage = Icon(disc, icon, kCellSize - 6).Tinted(palette::kGrey.main);
  return cell;
}

Ref<LevelEndRewardsBarView> AddRewardsBar(Ref<Node> body) {
  constexpr float kWidth = kMostCells * kCellPitch;
  const auto root = Box(body, "DayRewards", {kWidth, kCellSize}).At(anchor::kBottom, 0, 390).Hidden();
  const Ref<LevelEndRewardsBarView> bar = root.Root()->Add<LevelEndRewardsBarView>();
  for (int i = 0; i < kMostCells; ++i) {
    const auto segment = Shape(root, "Segment", {kCellPitch, 10}, palette::kGreen.main, kRound);
    // Each segment ends at the centre of its own cell and starts at that of the cell before. With
    // i = 1 it is centred at 68 and covers 38 to 98, and the first two cells are centred at 16 +
    // 22 = 38 and at 98. Changing the padding or the pitch must keep this match.
    segment.At(anchor::kLeft, kCellPitch * i + 8, 0)->fill_mode = FillMode::FromLeft;
    segment->fill = 0;
    bar->m_FillerBars.push_back(segment);
  }
  // Added after the segments, so the cells cover the ends where two segments meet.
  const auto cells = Row(root, "Cells", kCellPitch - kCellSize).Stretched();
  cells->alignment = anchor::kLeft;
  cells->padding.left = kCellPitch - kCellSize;
  bar->m_RewardCellsContainer = cells;

  // The samples are kept on a hidden node outside the row, so they neither show nor take up a
  // place among the cells.
  const Ref<Node> templates = Box(root, "Templates").Hidden();
  bar->m_CustomerCell = AddCell(templates, "Tick");
  bar->m_GiftPackCell = AddCell(templates, "Gift");
  bar->m_ToolUnlockCell = AddCell(templates, "Tools");
  bar->m_CashCell = AddCell(templates, "Cash");
  return bar;
}

}  // namespace

void AddReserveWidgets(Ref<Node> body, LevelEndRefs& refs) {
  AddPost(body, refs);
  AddVipBonus(body, refs);
  // The cells and segments are reached through this view; the other two groups are stored in the
  // refs directly.
  refs.m_LevelEndRewardsBarView = AddRewardsBar(body);
}

}  // namespace salon
