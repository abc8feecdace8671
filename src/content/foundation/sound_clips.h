#pragma once

#include <memory>

#include "foundation/sounds_data.h"

namespace salon {

/// Says which of the workshop's clips belongs to each kind of sound and each tool.
std::shared_ptr<SoundsData> MakeSoundsData();

}  // namespace salon
