#pragma once

#include <memory>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace salon {

/// One customer of the day on the rewards bar.
class LevelEndBarCellView : public Component {
 public:
  /// The segment of the bar that leads to the cell.
  Ref<Image> m_FillBarImage;
  Ref<Image> m_FillerImage;
  Ref<Image> m_IconImage;

  void SetUp(Ref<Image> bar);
  void SetUpCustomerCell(Ref<Image> bar);
  void SetUpToolCell(Ref<Image> bar, std::shared_ptr<Sprite> icon);
  void AnimateCompleteState();
  void SetCompleteState();

 private:
  void LightIcon();
};

/// The customers of the day as a row of cells, with the gift pack, the new tool and the day's tips marked.
/// All levels are the player's level numbers.
class LevelEndRewardsBarView : public Component {
 public:
  /// Templates.
  Ref<LevelEndBarCellView> m_CustomerCell;
  Ref<LevelEndBarCellView> m_GiftPackCell;
  Ref<LevelEndBarCellView> m_ToolUnlockCell;
  Ref<LevelEndBarCellView> m_CashCell;
  Ref<Node> m_RewardCellsContainer;
  /// One before each cell. A longer day is cut off.
  std::vector<Ref<Image>> m_FillerBars;
  std::vector<Ref<LevelEndBarCellView>> m_RewardCells;

  /// The day of a level, and its place in that day, both from 0.
  static int GetDayCompleted(int levelNumber);
  static int GetLevelsCompletedForDay(int levelNumber);

  void CreateBar(int level, int giftPackLevel, int toolUnlockLevel, const std::shared_ptr<Sprite>& toolSprite);
  void AnimateBar(int level, int giftPackLevel, int toolUnlockLevel);
  void ClearBar();
};

}  // namespace salon
