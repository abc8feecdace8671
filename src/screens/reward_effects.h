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

/// Turns layers of rays for ever, the second one against the others.
void TurnRays(const std::vector<Ref<Node>>& layers, float degrees, float seconds);
/// Shows a turning spinner in the place of a skip button, until the wait is over. Kill the tween to call that off.
Tween WaitBeforeSkip(Ref<Node> spinner, Ref<Node> skip);

}  // namespace salon
