#pragma once

#include "foundation/prelude.h"

namespace salon {

/// Detects taps and swipes. Each shows for one frame.
class Swipe : public Component {
 public:
  bool Tap() const { return tap; }
  bool SwipeLeft() const { return direction == Direction::Left; }
  bool SwipeRight() const { return direction == Direction::Right; }
  bool SwipeUp() const { return direction == Direction::Up; }
  bool SwipeDown() const { return direction == Direction::Down; }
  /// From where the finger went down to where it is, in pixels.
  Vec2 SwipeDelta() const { return swipeDelta; }

  void Reset();
  /// Begins a new swipe from where the finger is.
  void GoAgain();

  void OnUpdate() override;

 private:
  enum class Direction { None, Left, Right, Up, Down };

  bool tap = false;
  bool isDraging = false;
  Direction direction = Direction::None;
  Vec2 startTouch{0};
  Vec2 swipeDelta{0};
};

}  // namespace salon
