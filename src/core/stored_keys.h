#pragma once

#include <string_view>

namespace salon {

/// Whether the game keeps something of its own under this key of the stored settings. Ask before storing under a name
/// that comes from a table.
bool IsGameKey(std::string_view key);

}  // namespace salon
