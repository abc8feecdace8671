#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/level_data.h"

namespace salon {

enum class LevelKind { Normal, Vip };

/// Reads a row of "[LEVELS]" or "[VIP LEVELS]". Its first 17 cells are known by position; any further cell by the name
/// above it in `header`, and only when it is not empty. Throws cells::ParseError.
LevelData ReadLevelRow(LevelKind kind, std::span<const std::string_view> header, std::span<const std::string_view> row);

/// Writes cells, given by column name, over those of a level. Throws cells::ParseError, also for an unknown name.
void OverrideLevelCells(LevelData& level, const std::map<std::string, std::string>& cells);

}  // namespace salon
