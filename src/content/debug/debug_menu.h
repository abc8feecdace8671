#pragma once

#include "content/gameplay_scene.h"

namespace salon {

/// The testers' menu with its panels, and the rows of the on-screen log. Needs the hub.
void BuildDebugMenu(const GameplayScene& scene);

}  // namespace salon
