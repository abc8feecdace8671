#pragma once

#include "playtest/player.h"
#include "tools/painting/brush_stroke.h"
#include "tools/painting/peel.h"

namespace playtest {

struct Painting {
  /// Of the places that she looks at, in pixels. Make it finer than the thinnest part of the target.
  float grid = 22;
  /// Her lines lie this many stamps apart.
  float pitch = 0.4f;
  Steering steering{.tolerance = 24, .speed = 900, .give_up = 0.8f};
  /// She overlooks parts of the target that are fainter than this, from 1 to 255.
  int min_alpha = 1;
};

/// One pass, to and fro from the top down, over what she can see of the rig's target that is not yet painted (or, for a
/// tool that erases, not yet rubbed out). She leaves the finger down, and waits for a reading.
void PaintOver(Player& player, const BrushStroke& stroke, const Painting& painting = {});

/// Grabs anew and pulls `pixels` far, in the direction that takes the sheet off.
void PullOff(Player& player, const Peel& peel, float pixels = 650, float speed = 420);

}  // namespace playtest
