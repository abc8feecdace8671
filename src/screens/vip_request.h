#pragma once

#include <optional>
#include <string>

namespace salon {

struct LevelData;

/// The index of a VIP's header among the special ones, if she came for a treatment that has one.
std::optional<int> SpecialVipHeaderOf(const LevelData& level);

/// The label of the button that accepts her.
std::string VipAcceptTextOf(const LevelData& level);

}  // namespace salon
