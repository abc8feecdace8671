#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace engine {

/// What the content of a scroll view does at its ends: springs back, stops dead, or does not care.
enum class ScrollEnds { Elastic, Clamped, Open };

/// Lets the finger drag and fling a content widget inside a viewport. A drag cancels the click of a button in it.
class ScrollView : public PointerHandler {
 public:
  Ref<Widget> content;
  /// The window on the content, which usually has a `WidgetMask`. The view's own widget if not set.
  Ref<Widget> viewport;
  bool horizontal = true;
  bool vertical = false;
  ScrollEnds ends = ScrollEnds::Elastic;
  bool inertia = true;
  /// Of the content, in canvas units a second.
  Vec2 velocity{0};
  Event<> OnDragStarted;
  Event<> OnDragEnded;

  bool IsDragging() const { return dragging_; }
  /// How far the content is scrolled: 0 shows its left or bottom end, 1 its right or top end.
  Vec2 Scrolled() const;
  /// Sets the axes that can be scrolled, and stops the content.
  void ScrollTo(Vec2 share);

  bool TakesDrag() const override { return true; }
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  /// The lowest and highest anchored position at which the content fills the viewport.
  struct Travel {
    Vec2 low;
    Vec2 high;
  };
  Travel ContentTravel() const;
  Vec2 Limited(Vec2 position) const;
  /// Leaves alone the axes that do not scroll.
  void MoveContent(Vec2 to);
  Vec2 FingerInContentSpace(const PointerEvent& event) const;

  bool dragging_ = false;
  /// From the finger to the content's anchored position, while dragging.
  Vec2 grip_{0};
  Vec2 last_position_{0};
};

}  // namespace engine
