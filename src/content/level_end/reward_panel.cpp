/*
 * Builds the reward panel at the foot of the level-end screen: a board with a progress bar and the
 * earned amount, and a row of buttons beneath it. The widgets are recorded in a reward view on the
 * panel's root, and a few also in the level-end refs. The view and the level end point at each
 * other, and the helpers take the reward view by reference, so it has to exist before they run.
 */
#include "content/level_end/level_end.h"
#include "screens/level_end_bonus_reward_view.h"
#include "screens/level_end_view.h"

namespace salon {
namespace {

using namespace kit;

constexpr float kButtonHeight = 82;

/// The rules colour the badge, and hang it 65 below its parent.
void AddAmountBadge(Ref<Node> parent, LevelEndBonusRewardView& panel) {
  constexpr Vec2 kSize{190, 46};
  const auto badge = Box(parent, "Amount", kSize).At(0, -65);
  panel.m_EarnedReward = badge;
  // Wider than the fill by 2 on each side and set lower, it shows about 5 below the fill: its
  // lower edge is at -27, the fill's at -22. At the top the fill covers it, 24 against 23.
  panel.m_EarnedRewardShadow = Shape(badge, "Shadow", kSize + 4.0f, kWhite, kRound).At(0, -2);
  const auto fill = Shape(badge, "Fill", kSize, kWhite, kRound).At(0, 1);
  fill->rim_width = 2;
  fill->rim_color = WithAlpha(kWhite, 0.45f);
  Shape(fill, "Gloss", {kSize.x - 24, 19}, kWhite, kRound).At(0, 9)->gradient = {WithAlpha(kWhite, 0.55f),
                                                                                 WithAlpha(kWhite, 0.05f)};
  panel.m_EarnedRewardFill = fill;
  // Built after the fill has its size, which the shine reads to find its starting place.
  panel.m_EarnedRewardShine = Shine(fill).Frame();
  Icon(badge, "Cash", 66).At(anchor::kLeft, 12, 4);
  panel.m_EarnedRewardText = Headline(badge, "", 31, 124).At(18, 3).Named("RewardAmount");
}

void AddRewardBar(Ref<Node> parent, LevelEndBonusRewardView& panel) {
  const auto bar = ProgressBar(parent, "Bar", {340, 20}).At(0, -8);
  panel.m_RewardFiller = bar;
  // Starts at the filler's left edge, where an empty fill ends. Changing `fill` does not move
  // child nodes, so the marker has to be moved separately.
  const auto marker = Box(bar->Owner(), "Marker").At(anchor::kLeft, 0, -6);
  Icon(marker, "Coin", 40).At(0, 6);
  panel.incBar = marker;
  panel.m_TotalReward = Label(bar, "", 18, 80).At(anchor::kRight, -40, -30).Hidden();
}

void AddSevenfoldButton(Ref<Node> buttons, LevelEndBonusRewardView& panel) {
  const auto button = VideoButton(buttons, "Earn7x", "", {240, kButtonHeight}).At(108, 0);
  panel.m_Earn7xButton = button;
  // The button is made with an empty caption, and this ref is where the amount is written.
  panel.m_RewardAmount7x = LabelOf(button);
  const auto sticker = Slab(button, "Factor", {56, 56}, palette::kRose).At(anchor::kTopRight, -12, 2).Turned(-12);
  Headline(sticker, "x7", 27, 44, palette::kRose.ink).At(0, 3);
  Pulse(sticker, 0.08f, 0.9f);
}

}  // namespace

void AddRewardPanel(Ref<LevelEndView> view) {
  LevelEndRefs& refs = view->refs;
  // Raised by the banner's height and 48 more, so the buttons stay clear of the banner.
  const auto root = Box(view->m_UIContainer, "Reward").At(anchor::kBottom, 0, kBannerHeight + 48).Hidden();
  const Ref<LevelEndBonusRewardView> panel = root.Root()->Add<LevelEndBonusRewardView>();
  panel->m_LevelEndView = view;
  refs.m_BonusRewardView = panel;

  const auto board = Panel(root, "Board", {420, 146}, palette::kLilac).At(0, 134);
  const auto contents = Box(board, "Contents").At(0, 44);
  AddRewardBar(contents, *panel);
  AddAmountBadge(contents, *panel);
  // Refers to the same badge as the panel does, so it can be read only after AddAmountBadge has
  // set it.
  refs.m_EarnedReward = panel->m_EarnedReward->Owner();
  refs.m_contextualText = Headline(board, "Last customer of the day!", 21, 380).At(anchor::kTop, 0, 20).Hidden();

  const auto buttons = Row(root, "Buttons", 16);
  // The rules keep this button at 0.7 of its holder.
  constexpr Vec2 kContinueSize{200, kButtonHeight};
  // The two visible buttons are centred as a pair: this one covers -228 to -28 and the video
  // button -12 to 228, with the row's gap of 16 between them. A change of either width needs new
  // offsets.
  const auto holder = Box(buttons, "ContinueHolder", kContinueSize).At(-128, 0).Scaled(1 / 0.7f);
  // 0.7 times the holder's 1 / 0.7 is 1, so the button appears at its full 200 by 82.
  panel->m_Continue = PillButton(holder, "Continue", "DONE", palette::kGreen, kContinueSize).Scaled(0.7f);
  refs.m_buttonText = LabelOf(panel->m_Continue->Owner());
  AddSevenfoldButton(buttons, *panel);
  panel->m_EarnMax = VideoButton(buttons, "EarnMax", "MAX", {240, kButtonHeight}).Hidden();
  panel->m_Skip = TextButton(buttons, "SkipReward", "Skip").Hidden();
}

}  // namespace salon
