/*
 * Each frame moves the widget part of the way toward a hidden sibling created in OnStart and
 * destroyed with it.
 */
#include "gameplay/hud/element.h"

#include "engine/ui/widget.h"

namespace salon {

void Element::OnStart() { _dummy = AddWidget(Owner()->Parent(), "ref")->Owner(); }

void Element::OnUpdate() {
  // A 0.02 s frame with a _followSpeed of 0.1 covers a fifth of the gap; a speed of 0 snaps
  // without dividing by it.
  const float share = _followSpeed > Time.Delta() ? Time.Delta() / _followSpeed : 1;
  Owner()->SetPosition(Lerp(Owner()->Position(), _dummy->Position(), share));
}

void Element::OnDestroy() { Destroy(_dummy); }

}  // namespace salon
