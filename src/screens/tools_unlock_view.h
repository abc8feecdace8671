#pragma once

#include "core/meta_rows.h"
#include "foundation/base_ui_screen.h"

namespace salon {

/// Keeps the progress towards the next tool, and reveals a tool when it unlocks.
class ToolsUnlockView : public BaseUIScreen {
 public:
  /// The header shown while the player looks at her tools.
  Ref<Node> toolViewHeader;
  /// Progress towards the current row after the current level: a whole number, from 100 on it is due.
  float currentToolsPercentage = 0;
  int ToolsUnlocked = 0;

  /// The row being worked towards, or one of zeros when none is left.
  ToolUnlockData CurrentToolToUnlockData() const;
  bool HasCurrentTool() const;
  bool AllToolsUnlocked() const;
  /// Fades the name labels of the rack.
  void SetTextAlpha(float alpha, float duration);
  /// Puts the current row's tool on its shelf; `forced` skips the animation.
  void ToolToShelfTransition(bool forced);
};

}  // namespace salon
