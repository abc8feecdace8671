#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/meta_tables.h"
#include "foundation/prelude.h"

namespace salon {

/// Finds and reads the meta table. Reach it as `MetaLoader`.
class MetaTableLoader {
 public:
  /// The rows that the salon upgrades and the skin offer read. Only a table that loaded replaces them.
  std::vector<UpgradeMenuItemData> m_UpgradeMenuItemData;
  std::vector<UpgradeData> m_UpgradeData;
  std::vector<Skin> m_SkinsData;

  /// Reads the downloaded table if there is one and the remote configuration has named a table, else the built-in
  /// table of that name. A downloaded table that cannot be read is deleted; a built-in one throws a `Fault`.
  MetaTables LoadData();
};

inline RunGlobal<MetaTableLoader> MetaLoader;

}  // namespace salon
