#pragma once

#include <string_view>

#include "gameplay/icon_refs.h"

namespace salon {

/// An icon of assets/icons/Tools, with its grey twin.
ToolIcon LoadToolIcon(std::string_view name);
/// The icon that stands for a whole step.
ToolIcon StepIcon(ToolType type);

}  // namespace salon
