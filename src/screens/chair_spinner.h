#pragma once

#include "foundation/prelude.h"

namespace salon {

/// Lets a sideways drag spin the work chair in the hub: once for a gentle drag, up to three times for fast ones.
class ChairSpinner : public Component {
 public:
  Ref<Node> Chairs;
  /// The hub switches this off whenever it opens or closes.
  bool RotateChairEnabled = false;

  /// Puts the chair straight at once, and switches the spin off.
  void Reset();
  /// Turns the chair straight by the shortest way.
  Tween RotateChairBack(float time);

  void OnEnable() override;
  void OnStep() override;
  void OnDisable() override;

 private:
  void TapHoldStart();
  void TapHoldEnd() { holdTap = false; }
  void OnDrag(Vec2 delta);
  void RotateChair();

  /// The turns that the next spin makes; negative after a drag to the right.
  int rotateCount = 0;
  bool holdTap = false;
  /// The touch has not spun the chair yet.
  bool once = false;
  bool dragged = false;
  Tween RotatingChairTween;
};

}  // namespace salon
