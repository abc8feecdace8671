#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "gameplay/tool_type.h"

namespace salon {

/// The numbers are stored.
enum class ToolSkinState { Locked, Unlocked, Active, Unlocking };

/// A skin of the rack.
struct ToolSkin {
  std::string skinName;
  ToolType toolType = ToolType::Tool0_Trimmer;
  ToolSkinState toolSkinState = ToolSkinState::Locked;
  SpritePtr lockedSprite;
  /// Template of the model on the rack.
  Ref<Node> objectForToolUnlocked;
};

/// The skins of a tool's second part.
struct SubTool {
  std::string name;
  std::vector<ToolSkin> toolSkins;
};

struct Tool {
  std::string name;
  ToolType toolType = ToolType::Tool0_Trimmer;
  std::vector<ToolSkin> toolSkins;
  SubTool subTool;
};

/// The state of every skin of the rack. It shares nothing with `ToolSkinsData`, which the tools wear.
struct ToolSkinData {
  std::vector<Tool> tools;

  /// A skin without a stored state keeps the one it has.
  void LoadPrefsData();
  void SavePrefsData();
  /// Begins to unlock the first locked skin, and saves. These three return null when they find none.
  ToolSkin* GetSkinToUnlock();
  ToolSkin* GetUnlockingToolSkin();
  ToolSkin* GetActiveSkin(ToolType toolType, bool isSubTool);
  Ref<Node> GetSkinObjectToShow(ToolType toolType);
  /// These make each list's first skin the active one, and store nothing.
  void ClearData();
  void UnlockAllSkins();
};

}  // namespace salon
