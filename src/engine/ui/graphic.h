#pragma once

#include "engine/ui/widget.h"

namespace engine {

class Painter;

/// Something drawn in a widget's rectangle. Graphics draw in the order of the tree, parents first; a disabled one is
/// not drawn, though its children are.
class Graphic : public Component {
 public:
  Color color{1};

  void SetAlpha(float alpha) { color.a = alpha; }
  /// The rectangle of the same node.
  Ref<Widget> Frame() const { return WidgetOf(Owner()); }

  virtual void Paint(Painter& painter, const Rect& rect) = 0;
};

/// Fades everything on and below its node, and can take it out of the pointer's way.
class WidgetGroup : public Component {
 public:
  float alpha = 1;
  /// When false, the controls below still stop the pointer but ignore it.
  bool interactable = true;
  /// When false, the pointer passes through everything below.
  bool blocks_pointer = true;
};

/// Cuts the graphics and the pointer hits below its node to the node's rectangle. The node's own graphics are not cut.
class WidgetMask : public Component {
 public:
  float corner_radius = 0;
};

}  // namespace engine
