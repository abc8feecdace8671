#pragma once

#include "engine/math/math.h"
#include "engine/scene/node.h"

namespace engine {

/// Gives a node a rectangle, and ties it to the rectangle of its parent. All lengths are canvas units.
///
/// The node's local position is where the pivot is. The anchored position is the same point measured from the anchors,
/// so either may be written. Re-parenting leaves the local position to the node's own rules.
class Widget : public Component {
 public:
  /// Makes the rectangle stop the pointer. One that has a `PointerHandler` always does; decoration never does.
  bool blocks_pointer = false;

  /// Corners of the anchor box as shares of the parent's rectangle: (0, 0) is its bottom left.
  Vec2 AnchorMin() const { return anchor_min_; }
  Vec2 AnchorMax() const { return anchor_max_; }
  /// Keeps the anchored position, so the widget moves with its anchors.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 point) { SetAnchors(point, point); }

  /// The point that the node's position stands for, as a share of the widget's own rectangle.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);

  /// The size on top of the anchor box's: the whole size, unless the anchors are apart.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  /// Covers the parent's rectangle, less `margin` on every side.
  void Stretch(float margin = 0);

  /// The rectangle in the node's own space, and its full size.
  Rect LocalRect() const;
  Vec2 Extent() const;

  /// Catches up with the parent's rectangle. The setters and each frame's layout pass call it.
  void Reanchor();

 private:
  void FollowAnchors();
  bool IsAnchored() const;
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;

  Vec2 anchor_min_{0.5f};
  Vec2 anchor_max_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 size_{100};
  /// Where the anchors were when the position was last written, and in whose space.
  Vec2 anchor_point_{0};
  Ref<Node> anchored_to_;
};

/// The node's widget, which is added if it has none.
Ref<Widget> WidgetOf(Ref<Node> node);

/// A new child of `parent` with a widget of the given size, at the parent's centre.
Ref<Widget> AddWidget(Ref<Node> parent, std::string name, Vec2 size = Vec2(100));

}  // namespace engine
