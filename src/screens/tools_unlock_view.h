#pragma once

#include <memory>
#include <vector>

#include "core/meta_rows.h"
#include "foundation/base_ui_screen.h"

namespace engine {
class Button;
class Image;
class ScreenBlur;
class Text;
class Widget;
}  // namespace engine

namespace salon {

class ToolRackPosition;
class ToolsShelfPosition;

/// Pictures by tool index.
using ToolPictures = std::vector<std::shared_ptr<Sprite>>;
/// Null for an index that has no picture.
std::shared_ptr<Sprite> PictureOfTool(const ToolPictures& pictures, int toolIndex);

/// The widgets of the reveal.
struct ToolsUnlockRefs {
  Ref<ScreenBlur> m_Blur;
  /// A veil that only devices with blur get.
  Ref<Node> worldBlur;
  Ref<Image> m_BgImage;
  Ref<Node> m_TopSection;
  Ref<Node> m_BottomSection;
  Ref<Node> m_IconContainer;
  Ref<Image> m_UnlockedTool;
  Ref<Text> m_UnlockToolNameText;
  /// They rest at scale 1.
  std::vector<Ref<Node>> m_Rays;
  /// Rests at `ToolsUnlockView::kUnlockButtonScale`.
  Ref<Button> m_Unlock;
  Ref<Widget> m_UnlockShine;
  Ref<Button> m_Skip;
  Ref<Node> waitSpinner;
};

/// Keeps the progress towards the next tool, reveals a tool when it unlocks, and puts it on the shelf and the rack.
/// The tool is the player's whichever button she takes; the video only adds the look at the shelf.
class ToolsUnlockView : public BaseUIScreen {
 public:
  static constexpr float kUnlockButtonScale = 0.35f;

  ToolsUnlockRefs m_Refs;
  /// Locked and unlocked.
  ToolPictures emptySprites;
  ToolPictures toolSprites;
  /// Slot i of either shows row i of the unlock table.
  std::vector<Ref<ToolsShelfPosition>> toolShelfPositions;
  std::vector<Ref<ToolRackPosition>> toolsPositions;
  Ref<Node> rackTransform;
  /// The header shown while the player looks at her tools.
  Ref<Node> toolViewHeader;

  /// Progress towards the current row after the current level, and a level earlier. From 100 on the tool is due.
  float currentToolsPercentage = 0;
  float currentToolLastPercentage = 0;
  /// The number of rows when none is left.
  int currentToolToUnlockIndex = 0;
  int ToolsUnlocked = 0;
  /// The model that `ToolToClosetTransition` moves onto the rack, and whether it is a tool's second piece.
  Ref<Node> currentUnlockedToolObject;
  bool currentUnlockedIsSubTool = false;

  // The progression (tools_unlock_view.cpp).

  void Initialize() override;
  /// The row being worked towards, or one of zeros when none is left.
  ToolUnlockData CurrentToolToUnlockData() const;
  bool HasCurrentTool() const;
  /// By the stored marks alone.
  bool AllToolsUnlocked() const;
  /// Finds the current row and its percentages for the level that has just been played.
  void UpdateToolsProgress();
  /// Fades the name labels of the rack.
  void SetTextAlpha(float alpha, float duration);
  /// Puts the current row's tool on its shelf and its rack slot; `forced` skips the animation.
  void ToolToShelfTransition(bool forced);
  /// Moves `currentUnlockedToolObject` onto the rack. Returns 2, or 0 when there is none.
  int ToolToClosetTransition(bool isTransition);

  // The reveal (tools_unlock_view_reveal.cpp).

  void OnCreate() override;
  void Display() override;
  void Hide() override;
  void OnAnimationComplete();
  void UpdateWorldBlur();
  void WatchVideoToUnlock();
  void OkButtonClicked();

 private:
  Ref<ToolRackPosition> RackSlotOf(const ToolUnlockData& tool) const;
  void StopAnimations();

  Tween shine_;
};

}  // namespace salon
