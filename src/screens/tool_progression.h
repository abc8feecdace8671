#pragma once

#include <optional>
#include <span>

#include "core/meta_rows.h"

namespace salon {

/// How near the player is to her next tool. The percentages are whole numbers.
struct ToolProgress {
  /// The row of the unlock table that she is working towards.
  int row = 0;
  /// Before and after the current level. From 100 on the tool is due.
  float last_percentage = 0;
  float percentage = 0;

  bool operator==(const ToolProgress&) const = default;
};

/// The stored mark of a tool: 1 once it has been handed over.
int StoredUnlockFlag(const ToolUnlockData& tool);
void StoreToolUnlocked(const ToolUnlockData& tool);

/// Whether a player who has reached `level` owns the tool.
bool IsToolUnlocked(const ToolUnlockData& tool, int level);

/// The progress at the end of `level`; none when no tool lies ahead. `table` is ordered by level.
std::optional<ToolProgress> FindToolProgress(std::span<const ToolUnlockData> table, int level);

}  // namespace salon
