#pragma once

#include "foundation/base_ui_screen.h"

namespace salon {

/// The shelf of the tools that the player has unlocked. The hub brings the close button.
class ToolsShelfView : public BaseUIScreen {};

}  // namespace salon
