#pragma once

#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The state of a touch on the interface, in screen pixels.
struct PointerEvent {
  Vec2 position{0};
  /// Movement since the last frame.
  Vec2 delta{0};
  Vec2 press_position{0};
  /// The topmost widget under the press.
  Ref<Node> pressed;
};

/// Base of everything that answers the pointer. A touch goes from the topmost widget under it up the tree: its press
/// to the first node with a handler that takes presses, its drag to the first with one that takes drags. When the two
/// differ, the start of the drag ends the press without a click.
class PointerHandler : public Component {
 public:
  virtual bool TakesPress() const { return false; }
  virtual bool TakesDrag() const { return false; }

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, when the finger is lifted over the widget it went down on.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnDragBegin(const PointerEvent&) {}
  /// In each frame of a drag in which the finger moved.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
};

}  // namespace engine
