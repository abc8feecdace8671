/*
 * Works out which tools a player owns and how far the next one is, from the unlock table, the
 * level and one stored flag per tool. A row counts as done when its level is passed or its flag is
 * set, and progress is measured towards the first row that is neither.
 */
#include "screens/tool_progression.h"

#include "core/game_const.h"
#include "core/settings_store.h"

namespace salon {
namespace {

std::string UnlockKey(const ToolUnlockData& tool) { return GameConst.UNLOCKED_TOOL + std::to_string(tool.ToolIndex); }

/// The level from which the way to a row is measured: that of the nearest earlier row that the player has passed.
int StartOfWay(std::span<const ToolUnlockData> earlier_rows, int level) {
  // The first row is measured from level 0, a later row with no passed row before it from level 1.
  if (earlier_rows.empty()) return 0;
  for (auto row = earlier_rows.rbegin(); row != earlier_rows.rend(); ++row) {
    if (row->unlockAtLevel < level) return row->unlockAtLevel;
  }
  return 1;
}

}  // namespace

int StoredUnlockFlag(const ToolUnlockData& tool) { return SettingsStore::GetInt(UnlockKey(tool)); }

void StoreToolUnlocked(const ToolUnlockData& tool) { SettingsStore::SetInt(UnlockKey(tool), 1); }

bool IsToolUnlocked(const ToolUnlockData& tool, int level) {
  // The comparison is strict: a tool for level 5 is owned from level 6 on, or sooner if its flag
  // is stored.
  return tool.unlockAtLevel < level || StoredUnlockFlag(tool) == 1;
}

std::optional<ToolProgress> FindToolProgress(std::span<const ToolUnlockData> table, int level) {
  for (int row = 0; row < std::ssize(table); ++row) {
    if (table[row].unlockAtLevel < level || StoredUnlockFlag(table[row]) != 0) continue;
    const int start = StartOfWay(table.first(row), level);
    const int way = table[row].unlockAtLevel - start;
    // A way of zero or less would break the division below, so such a row is due at once.
    if (way <= 0) return ToolProgress{row, 0, 100};
    const auto percentage = [=](int done) {
      return std::max(0.0f, std::trunc(static_cast<float>(done) / static_cast<float>(way) * 100));
    };
    // With rows at levels 3 and 7, the second one unflagged, level 5 gives start 3 and way 4,
    // hence 25 before and 50 after. At level 7 it is 75 and 100.
    return ToolProgress{row, percentage(level - start - 1), percentage(level - start)};
  }
  return std::nullopt;
}

}  // namespace salon
