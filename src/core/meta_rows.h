#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameplay/tool_type.h"

namespace engine {
class Texture;
struct Sprite;
}  // namespace engine

namespace salon {

/// A row of "[TOOL UNLOCKS]".
struct ToolUnlockData {
  /// The tool's place in the progression and on the rack.
  int ToolIndex = 0;
  std::string toolName;
  int unlockAtLevel = 0;
  /// The table has no column for it.
  ToolType toolType = ToolType::Tool0_Trimmer;
};

/// A row of "[GIFT]": the pack offered after a level, as a tool and one of its skins for each box.
struct GiftData {
  int UnlockLevel = 0;
  std::vector<int> ToolID;
  std::vector<int> ToolSkinID;
};

/// A row of "[SHOP UPGRADES]". Row n holds the price of going from shop level n to n + 1.
struct ShopModel {
  int m_shopId = 0;
  int m_shopPrice = 0;
};

/// The pieces of the salon that can be decorated. The numbers appear in the table.
enum class UpgradeType {
  StationTable,
  BeanBag,
  Mirror,
  Sofa,
  Portraits,
  SideTable,
  Lamp,
  Rug,
  PhotoFrames2,
  Clock,
  Curtain,
  MegazineShelf,
  Spotlight,
  WallCenter,
  FlowerPot,
  WallRack,
  PhotoFrames,
  ToolsRack,
  Floor,
  Ceiling,
  StationDecor,
  MegazineShelfDecor,
  SideTableDecor,
  Window,
  WallWindow,
  SofaTable,
  Chair,
  Wall3,
  WindowTable,
  Chair2,
  Decals,
  Rack2,
  Frame2,
};

/// A row of "[UPGRADE ITEMS]": one piece of the salon.
struct UpgradeMenuItemData {
  std::string _title;
  UpgradeType _upgradeType = UpgradeType::StationTable;
  int _price = 0;
  bool _isRV = false;
  bool _isGift = false;
};

/// A row of "[UPGRADES]": one variation of a piece.
struct UpgradeData {
  std::string _upgradeId;
  UpgradeType _upgradeType = UpgradeType::StationTable;
  bool _isRV = false;
  bool _isGift = false;
};

/// A row of "[SKINS]". The pictures are not in the table: the skin offer adds them.
struct Skin {
  enum class state { isUnlocked, isRV, isSelected, isDisabled };

  std::string m_name = "Skin_Name";
  ToolType m_toolType = ToolType::Tool0_Trimmer;
  std::shared_ptr<engine::Texture> m_skin;
  std::shared_ptr<engine::Sprite> m_skinIcon;
  state m_skinState = state::isUnlocked;
  int m_level = 0;
  bool m_isDefault = false;
};

/// A row of "[INFLUENCERS]".
struct InfluncersData {
  int Id = 0;
  std::string Name;
  std::string Quality;
  std::string UnlockBenefit;
  int UnlockDayNumber = 0;
};

}  // namespace salon
