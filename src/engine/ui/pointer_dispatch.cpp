/*
 * Turns the frame's pointer state into callbacks on `PointerHandler` components. `DispatchPointer`
 * refreshes the position and delta in the shared `gesture`, then runs press, move and release in
 * that order, so a touch that begins and ends within one frame still gets both its down and its
 * up. `Press` picks the nodes that take the press and the drag, and the later steps send to those
 * whatever lies under the finger by then.
 */
#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer_handler.h"

namespace engine::ui {
namespace {

/// A touch becomes a drag this many screen pixels from where it began.
constexpr float kDragThreshold = 24;

/// The touch that is on the interface.
struct Gesture {
  PointerEvent event;
  Ref<Node> press_taker;
  Ref<Node> drag_taker;
  bool dragging = false;
};
RunGlobal<Gesture> gesture;

Ref<Node> TopmostAt(Vec2 point) {
  const std::vector<Ref<Node>> hits = HitTest(point);
  return hits.empty() ? nullptr : hits.front();
}

Ref<Node> FindTaker(Ref<Node> from, bool (PointerHandler::*takes)() const) {
  if (!from || !GroupsAreInteractable(from)) return nullptr;
  for (Ref<Node> node = from; node; node = node->Parent()) {
    for (const auto& component : node->ComponentsView()) {
      const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
      if (handler && handler->IsRunning() && (handler->*takes)()) return node;
    }
  }
  return nullptr;
}

// A null node is ignored, so callers need not check that a taker was found. Running handlers on
// the node get the callback even if they do not take this kind of touch themselves.
void Send(Ref<Node> node, void (PointerHandler::*callback)(const PointerEvent&)) {
  if (!node) return;
  for (const Ref<Component>& component : node->Components()) {
    const Ref<PointerHandler> handler = component.As<PointerHandler>();
    if (handler && handler->IsRunning()) Guarded(handler.Id(), [&] { ((*handler).*callback)(gesture.event); });
  }
}

void Press() {
  gesture.event.press_position = gesture.event.position;
  gesture.event.pressed = TopmostAt(gesture.event.position);
  gesture.press_taker = FindTaker(gesture.event.pressed, &PointerHandler::TakesPress);
  gesture.drag_taker = FindTaker(gesture.event.pressed, &PointerHandler::TakesDrag);
  gesture.dragging = false;
  Send(gesture.press_taker, &PointerHandler::OnPointerDown);
}

void Move() {
  if (!gesture.drag_taker) return;
  if (!gesture.dragging) {
    // Measured from the press, not from the last frame: 14 pixels right and 14 up is about 19.8
    // and still a press, while 18 and 18 is about 25.5 and starts the drag.
    if (glm::distance(gesture.event.position, gesture.event.press_position) < kDragThreshold) return;
    gesture.dragging = true;
    if (gesture.press_taker != gesture.drag_taker) {
      // Emptying `press_taker` keeps `Release` from sending a second up, or a click. A node that
      // takes both keeps its press, so its drag can still end in a click.
      Send(std::exchange(gesture.press_taker, nullptr), &PointerHandler::OnPointerUp);
    }
    Send(gesture.drag_taker, &PointerHandler::OnDragBegin);
  }
  Send(gesture.drag_taker, &PointerHandler::OnDrag);
}

void Release() {
  const Ref<Node> press_taker = std::exchange(gesture.press_taker, nullptr);
  const Ref<Node> drag_taker = std::exchange(gesture.drag_taker, nullptr);
  Send(press_taker, &PointerHandler::OnPointerUp);
  // The hit test runs again after `OnPointerUp`, so it sees what that callback changed. It
  // compares takers rather than topmost nodes, so a finger may slide between two children of one
  // button and still click it.
  if (press_taker && press_taker == FindTaker(TopmostAt(gesture.event.position), &PointerHandler::TakesPress)) {
    Send(press_taker, &PointerHandler::OnPointerClick);
  }
  if (std::exchange(gesture.dragging, false)) Send(drag_taker, &PointerHandler::OnDragEnd);
}

}  // namespace

void DispatchPointer() {
  const InputState& input = Input.ForWidgets();
  gesture.event.position = input.PointerPosition();
  gesture.event.delta = input.PointerDelta();
  if (input.Pressed()) Press();
  if (gesture.event.delta != Vec2{0}) Move();
  if (input.Released()) Release();
}

}  // namespace engine::ui
