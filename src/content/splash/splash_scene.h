#pragma once

#include "foundation/prelude.h"

namespace salon {

void BuildSplashScene(Ref<Node> root);

/// The game's wallpaper and logo, filling `parent`. Returns the logo, whose pieces can be animated by name.
Ref<Node> AddTitleCard(Ref<Node> parent);

}  // namespace salon
