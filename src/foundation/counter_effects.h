#pragma once

#include "foundation/prelude.h"

/// What the counters of the top bar share.
namespace salon {

/// Counts a text through the numbers, a hundred a second, in place of any count that it was at.
Tween CountTo(Ref<Object> text, int from, int to, const std::function<void(int)>& show);

/// Bumps an icon from its rest scale of 1, in place of any bump that it was in.
void BumpIcon(Ref<Node> icon, float amount, float seconds, float elasticity);

}  // namespace salon
