#pragma once

#include "engine/render/bend_modifier.h"
#include "foundation/prelude.h"

namespace salon {

/// How a finger moves the fold of a sheet. Offsets are in the sheet's own units.
struct PeelStyle {
  /// The component of the bend's offset: 0, 1 or 2 for x, y or z.
  int axis = 0;
  /// The way in which the finger raises the offset. It need not have unit length.
  Vec2 direction{1, 0};
  /// Offset for each unit that the finger moves that way.
  float gain = 0.1f;
  float lowest = -1;
  float highest = 1;
  /// The offset of the sheet as it is laid on, and the one beyond which it comes off.
  float start = 0;
  float done = 0;
  /// The corner that beckons until the sheet is grabbed lifts between these two.
  float idle_from = 0;
  float idle_to = 0;
};

/// Pulls a sheet off the skin: dried wax, a strip or a face mask. Its tool decides what counts as a grab.
class Peel {
 public:
  PeelStyle style;

  /// Starts over with this sheet, flat and let go.
  void Lay(Ref<BendModifier> bend);
  const Ref<BendModifier>& Bend() const { return bendModifier; }
  float Offset() const { return bendModifier->offset[style.axis]; }
  bool IsAtStart() const;
  bool IsOff() const;

  /// Does nothing while it runs already.
  void PlayIdleAnimation();
  /// Switches the bend on and plays the idle animation, unless the sheet has been touched or is gone.
  void BeckonIfUntouched();
  /// `finger` is in the units of the style's gain. It ends the idle animation.
  void Grab(Vec2 finger);
  void Release() { grabbed = false; }
  bool IsGrabbed() const { return grabbed; }
  /// Call it in each step while grabbed. False when the finger rested, or moved across the direction.
  bool Pull(Vec2 finger);
  /// Moves the fold by itself, at an even pace.
  Tween Roll(float from, float to, float seconds);

 private:
  Ref<BendModifier> bendModifier;
  Tween idleTween;
  Vec2 lastFingerPosition{0};
  bool grabbed = false;
};

}  // namespace salon
