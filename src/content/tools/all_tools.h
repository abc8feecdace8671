#pragma once

#include "content/gameplay_scene.h"

namespace salon {

/// Every tool of the game. It needs the play loop, the HUD and the stamp pools.
void BuildTools(const GameplayScene& scene);

}  // namespace salon
