#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "character/customer_texts.h"
#include "core/level_data.h"
#include "core/meta_rows.h"
#include "tools/care/face_fix_level.h"

namespace salon {

/// The levels that are played once, as an introduction. The rest of the table repeats for ever.
inline constexpr int kIntroductionLevels = 9;

/// The eleven sections of the meta table, each in file order.
struct MetaTables {
  std::vector<CommentsModel> comments;
  std::vector<CharacterInfoModel> names;
  std::vector<ShopModel> shopUpgrades;
  std::vector<LevelData> levels;
  std::vector<ToolUnlockData> toolUnlocks;
  std::vector<GiftData> gifts;
  std::vector<LevelData> vipLevels;
  std::vector<UpgradeMenuItemData> upgradeItems;
  std::vector<UpgradeData> upgrades;
  std::vector<Skin> skins;
  std::vector<InfluncersData> influencers;

  /// Reads the text of a table. Throws cells::ParseError, naming section and row, unless all of it is there and sound.
  static MetaTables Parse(std::string_view text);

  /// The number of levels in each day that a row closes.
  std::vector<int> DayLengths() const;
};

/// Reads a row of face-fix data, for which the table has no section.
FaceFixLevel ReadFaceFixRow(std::span<const std::string_view> row);

}  // namespace salon
