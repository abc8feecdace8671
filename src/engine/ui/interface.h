#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/node.h"

/// The interface as a whole: its place in the frame, and questions about what is on screen. Points and rectangles are
/// screen pixels.
namespace engine::ui {

/// Hands this frame's touch to the widgets. The frame calls it before the components' update.
void DispatchPointer();
/// Runs the layouts and lets widgets follow their anchors. The frame calls it after the late update.
void UpdateLayouts();

/// Every widget that stops the pointer at a point, topmost first. Their nodes carry the tags.
std::vector<Ref<Node>> HitTest(Vec2 point);

/// False when a `WidgetGroup` on or above the node has made its controls ignore the pointer.
bool GroupsAreInteractable(Ref<Node> node);

/// Where a point lies in the plane of a widget, in that node's own space. Empty if no canvas shows the node.
std::optional<Vec2> ScreenToLocal(Ref<Node> node, Vec2 point);
/// The box around a widget's rectangle on the screen. Empty if no canvas shows the node.
std::optional<Rect> ScreenRect(Ref<Node> node);

/// A control or a text that can be seen now.
struct VisibleWidget {
  Ref<Node> node;
  Rect rect;
  /// A text's own words, or those written on a control.
  std::string text;
  bool is_control = false;
  /// A control that a tap at the centre of `rect` would work now: enabled, interactable and not covered.
  bool can_tap = false;
};

/// The controls and texts on the screen, in drawing order.
std::vector<VisibleWidget> VisibleWidgets();

}  // namespace engine::ui
