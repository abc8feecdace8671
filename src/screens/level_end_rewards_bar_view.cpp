/*
 * Builds a row of cells for the customers of one day and lights those already reached. CreateBar
 * picks a template for each cell and then has AnimateBar fill in the states; both find a cell's
 * level from its index in the same way, so the two must agree. A cell pairs its own filler with
 * the bar segment before it, and SetUp must hand over that segment before either state can be
 * shown.
 */
#include "screens/level_end_rewards_bar_view.h"

#include "core/day_calendar.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/haptics_controller.h"

namespace salon {

void LevelEndBarCellView::SetUp(Ref<Image> bar) {
  m_FillBarImage = bar;
  m_FillBarImage->fill = m_FillerImage->fill = 0;
}

void LevelEndBarCellView::SetUpCustomerCell(Ref<Image> bar) {
  SetUp(bar);
  // A plain customer's icon stays hidden until LightIcon switches it on.
  m_IconImage->Owner()->SetActive(false);
}

void LevelEndBarCellView::SetUpToolCell(Ref<Image> bar, SpritePtr icon) {
  SetUp(bar);
  m_IconImage->sprite = std::move(icon);
}

void LevelEndBarCellView::AnimateCompleteState() {
  // The segment fills first, then the cell, and the icon lights up after 1.25 + 0.3 + 0.2 = 1.75
  // s.
  tween::NewSequence(this)
      .AppendInterval(1.25f)
      .Append(tween::Fill(m_FillBarImage, 1, 0.3f))
      .Append(tween::Fill(m_FillerImage, 1, 0.2f))
      .AppendCallback([this] {
        // Comes before the punch, as the icon of a customer cell is inactive until now.
        LightIcon();
        tween::PunchScale(m_IconImage->Owner(), Vec3{0.2f}, 0.5f, {.vibrato = 2});
        tween::PunchScale(Owner(), Vec3{0.3f}, 0.3f, {.vibrato = 1}).Ease(Ease::OutQuad).Delay(0.1f);
        HapticsController.HeavyHapticImpact();
      });
}

void LevelEndBarCellView::SetCompleteState() {
  m_FillBarImage->fill = m_FillerImage->fill = 1;
  LightIcon();
}

void LevelEndBarCellView::LightIcon() {
  m_IconImage->color = kWhite;
  m_IconImage->Owner()->SetActive(true);
}

// LocateDay counts days from 1, so the current day less one is the number completed.
int LevelEndRewardsBarView::GetDayCompleted(int levelNumber) { return LocateDay(levelNumber).day - 1; }

int LevelEndRewardsBarView::GetLevelsCompletedForDay(int levelNumber) { return LocateDay(levelNumber).served; }

void LevelEndRewardsBarView::CreateBar(int level, int giftPackLevel, int toolUnlockLevel, const SpritePtr& toolSprite) {
  const DayPosition day = LocateDay(level);
  const auto add = [this](Ref<LevelEndBarCellView> cell) {
    return m_RewardCells.emplace_back(Clone(cell, m_RewardCellsContainer));
  };
  // Forgets the old cells but leaves their nodes in the container; ClearBar destroys those.
  m_RewardCells.clear();
  for (int i = 0; i < day.length && i < std::ssize(m_FillerBars); ++i) {
    // The day's first level is level - served. At level 12 with 2 served, the cells stand for
    // levels 10, 11, 12 and so on. If the gift pack and the tool share a level, the gift pack gets
    // the cell.
    const int cell_level = level - day.served + i;
    if (cell_level == giftPackLevel) {
      add(m_GiftPackCell)->SetUp(m_FillerBars[i]);
    } else if (cell_level == toolUnlockLevel) {
      add(m_ToolUnlockCell)->SetUpToolCell(m_FillerBars[i], toolSprite);
    } else if (i + 1 < day.length) {
      add(m_CustomerCell)->SetUpCustomerCell(m_FillerBars[i]);
    } else {
      add(m_CashCell)->SetUp(m_FillerBars[i]);
    }
  }
  AnimateBar(level, giftPackLevel, toolUnlockLevel);
}

void LevelEndRewardsBarView::AnimateBar(int level, int giftPackLevel, int toolUnlockLevel) {
  const DayPosition day = LocateDay(level);
  for (int i = 0; i < std::ssize(m_RewardCells); ++i) {
    // At level 12 with 2 served, a day of 4 and a gift pack at 12, cell 10 is complete, since 12 >
    // 11. Cell 11 and the gift cell 12 both animate, and the last cell, 13, stays empty.
    const int cell_level = level - day.served + i;
    // A reward is celebrated at its own level, a plain customer once the next one is due.
    const bool is_reward = cell_level == giftPackLevel || cell_level == toolUnlockLevel || i + 1 == day.length;
    const int celebrated_at = is_reward ? cell_level : cell_level + 1;
    if (level == celebrated_at) m_RewardCells[i]->AnimateCompleteState();
    if (level > celebrated_at) m_RewardCells[i]->SetCompleteState();
  }
}

void LevelEndRewardsBarView::ClearBar() {
  // Destroys all children of the container, so nothing but cells may be kept there.
  for (const Ref<Node>& cell : m_RewardCellsContainer->Children()) Destroy(cell);
  m_RewardCells.clear();
}

}  // namespace salon
