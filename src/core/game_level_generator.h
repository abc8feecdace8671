#pragma once

#include <vector>

#include "core/level_data.h"

/// Makes levels from random draws instead of rows of the table. The campaign does not use it.
namespace salon::GameLevelGenerator {

/// A one-step level: the disinfectant spray.
LevelData GenerateLevel();
LevelData GenerateLevel(std::vector<ToolType> tools);
/// A visit for the ear-hair tweezer, whose designs follow from the VIP's number.
LevelData GenerateVIPLevel(int vipLevelNumber);

}  // namespace salon::GameLevelGenerator
