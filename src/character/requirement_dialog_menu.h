#pragma once

#include <optional>
#include <vector>

#include "foundation/prelude.h"
#include "gameplay/tool_type.h"

namespace engine {
class Image;
class Widget;
}  // namespace engine

namespace salon {

/// The speech bubble in which the waiting customer shows what she came for: the piercing tools in one group, and up
/// to three other tools in another.
class RequirementDialogMenu : public Component {
 public:
  Ref<Widget> dialog;
  /// Each group has three images, which share the group's room.
  Ref<Node> piercingToolsContainer;
  std::vector<Ref<Image>> piercingTools;
  Ref<Node> otherToolsContainer;
  std::vector<Ref<Image>> otherTools;
  /// The other tools that she wishes for.
  std::vector<ToolTypeUI> requirementType;

  /// Pops up for the current level, unless it has no wish that the bubble has an icon for.
  void Show();
  /// Each fills its group, and says whether the group is shown.
  bool ShowPiercingTools();
  bool ShowOtherTools();
  void Hide();
  /// Scales the bubble away or back, after `delay` seconds.
  void ShowTempForUI(bool show, float delay);

 private:
  void PopUpAndBob();

  Tween pop_;
  Tween bob_;
  std::optional<float> resting_height_;
};

}  // namespace salon
