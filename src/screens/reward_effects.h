#pragma once

#include "foundation/prelude.h"

namespace engine {
class Widget;
}

namespace salon {

/// After a second, sends a gleam from anchored x -`reach` to `reach`, and again every two seconds.
Tween SweepShine(Ref<Widget> shine, float reach);

/// Turns a node about its z axis for ever, in place of its other tweens. Negative degrees are clockwise.
Tween TurnForever(Ref<Node> node, float degrees, float seconds);

}  // namespace salon
