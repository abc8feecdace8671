/*
 * Relays a widget's pointer callbacks to public events, and derives a drag-start event from one
 * flag that records whether the current press has already dragged.
 */
#pragma once

#include "engine/ui/pointer_handler.h"
#include "foundation/prelude.h"

namespace salon {

/// Turns the pointer's dealings with one widget into events.
class UIEvents : public PointerHandler {
 public:
  Event<const PointerEvent&> onPointerDown;
  Event<const PointerEvent&> onPointerDragStart;  ///< Just before the first `onPointerDrag` of a touch.
  Event<const PointerEvent&> onPointerDrag;
  Event<const PointerEvent&> onPointerUp;
  Event<const PointerEvent&> onPointerClick;

  bool TakesPress() const override { return true; }
  bool TakesDrag() const override { return true; }

  void OnPointerDown(const PointerEvent& event) override {
    // Cleared on press as well as on release, so a press starts afresh even if the last one got no
    // release.
    m_Dragging = false;
    onPointerDown.Raise(event);
  }
  void OnDrag(const PointerEvent& event) override {
    // The exchange sets the flag and yields its old value, so only the first drag raises the start
    // event, and listeners already find the flag set.
    if (!std::exchange(m_Dragging, true)) onPointerDragStart.Raise(event);
    onPointerDrag.Raise(event);
  }
  void OnPointerUp(const PointerEvent& event) override {
    m_Dragging = false;
    onPointerUp.Raise(event);
  }
  void OnPointerClick(const PointerEvent& event) override { onPointerClick.Raise(event); }

 private:
  bool m_Dragging = false;
};

}  // namespace salon
