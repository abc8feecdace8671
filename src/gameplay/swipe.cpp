/*
 * Turns the pointer's movement into taps and swipes. `OnUpdate` clears the last frame's results
 * before it reads the input, and a recognised swipe ends the drag, so holding the finger down does
 * not repeat it.
 */
#include "gameplay/swipe.h"

#include "engine/input/input.h"

namespace salon {

void Swipe::Reset() {
  startTouch = swipeDelta = Vec2{0};
  isDraging = false;
}

void Swipe::GoAgain() {
  isDraging = tap = true;
  startTouch = Input.PointerPosition();
}

void Swipe::OnUpdate() {
  constexpr float kSwipePixels = 125;
  tap = false;
  direction = Direction::None;
  if (Input.Pressed()) GoAgain();
  if (Input.Released()) Reset();

  swipeDelta = isDraging ? Input.PointerPosition() - startTouch : Vec2{0};
  if (glm::length(swipeDelta) <= kSwipePixels) return;
  // A delta of (-130, 40) is 136 pixels long and mostly sideways, so it is a swipe left. A tie
  // counts as vertical.
  if (std::abs(swipeDelta.x) > std::abs(swipeDelta.y)) {
    direction = swipeDelta.x < 0 ? Direction::Left : Direction::Right;
  } else {
    direction = swipeDelta.y < 0 ? Direction::Down : Direction::Up;
  }
  // `direction` is left alone, so the swipe still shows this frame, though the delta already reads
  // zero.
  Reset();
}

}  // namespace salon
