#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"
#include "foundation/resources_asset.h"

namespace salon {

class OptionCard;

/// One skin of a tool, as the option tray offers it.
struct OptionModel {
  /// Template of the skin's model.
  Ref<Node> ToolPrefab;
  ResourcesSprite IconRef;
  std::string Tag;
  /// Unlocked by a rewarded video.
  bool RV = false;
};

/// A tool's skins and the look of their tray. Entry 0 is the default skin, which is never offered.
struct OptionCardData {
  /// Template of a card.
  Ref<OptionCard> Card;
  bool ShowTag = false;
  bool ShowHeader = false;
  float GroupSpacing = 0;
  std::string HeaderText;
  std::vector<OptionModel> CardProperty;
};

}  // namespace salon
