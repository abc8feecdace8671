/*
 * Builds tweens for widgets and graphics from one generic call, Property, which takes a target, a
 * getter, a setter, an end value and a length in seconds. The lambdas capture their reference by
 * value, so they stay usable after the building function has returned. Moves along one axis and
 * the clip setters at the end share SetAnchoredAxis, so both change a position in the same way.
 */
#include "engine/ui/widget_tweens.h"

namespace engine {
namespace {

// Reads the whole position and writes it back with one component replaced. The other axis keeps
// its present value, so an X move does not undo a Y move on the same widget.
void SetAnchoredAxis(Widget& widget, int axis, float value) {
  Vec2 position = widget.AnchoredPosition();
  position[axis] = value;
  widget.SetAnchoredPosition(position);
}

Tween MoveAnchoredAxis(Ref<Widget> widget, int axis, float to, float seconds) {
  return tween::Property(
      widget->Owner(), [=] { return widget->AnchoredPosition()[axis]; },
      [=](float value) { SetAnchoredAxis(*widget, axis, value); }, to, seconds);
}

}  // namespace

namespace tween {

Tween MoveAnchored(Ref<Widget> widget, Vec2 to, float seconds) {
  return Property(
      widget->Owner(), [=] { return widget->AnchoredPosition(); },
      [=](Vec2 position) { widget->SetAnchoredPosition(position); }, to, seconds);
}

Tween MoveAnchoredX(Ref<Widget> widget, float to, float seconds) { return MoveAnchoredAxis(widget, 0, to, seconds); }
Tween MoveAnchoredY(Ref<Widget> widget, float to, float seconds) { return MoveAnchoredAxis(widget, 1, to, seconds); }

Tween Anchor(Ref<Widget> widget, Vec2 to, float seconds) {
  return Property(
      widget->Owner(),
      [=] {
        // Both anchors travel as one value: the minimum in x and y, the maximum in z and w. An end
        // point of (0.5, 1) becomes (0.5, 1, 0.5, 1), so the two anchors meet there.
        return Vec4{widget->AnchorMin(), widget->AnchorMax()};
      },
      [=](Vec4 box) {
        widget->SetAnchors({box.x, box.y}, {box.z, box.w});
      },
      Vec4{to, to}, seconds);
}

Tween Resize(Ref<Widget> widget, Vec2 to, float seconds) {
  return Property(
      widget->Owner(), [=] { return widget->Size(); }, [=](Vec2 size) { widget->SetSize(size); }, to, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color to, float seconds) {
  return Property(
      graphic, [=] { return graphic->color; }, [=](Color color) { graphic->color = color; }, to, seconds);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
  return Property(
      graphic, [=] { return graphic->color.a; }, [=](float value) { graphic->SetAlpha(value); }, alpha, seconds);
}

Tween Fade(Ref<WidgetGroup> group, float alpha, float seconds) {
  return Property(
      group, [=] { return group->alpha; }, [=](float value) { group->alpha = value; }, alpha, seconds);
}

Tween Fill(Ref<Image> image, float to, float seconds) {
  return Property(
      image, [=] { return image->fill; }, [=](float value) { image->fill = value; }, to, seconds);
}

}  // namespace tween

namespace widget_track {

// A clip hands over a Vec4 for every kind of value. These setters take a single number, which is
// in x even when the axis being set is y.
void AnchoredX(Node& node, Vec4 value) { SetAnchoredAxis(*WidgetOf(&node), 0, value.x); }
void AnchoredY(Node& node, Vec4 value) { SetAnchoredAxis(*WidgetOf(&node), 1, value.x); }
void GraphicAlpha(Node& node, Vec4 value) { node.Get<Graphic>()->SetAlpha(value.x); }
void GroupAlpha(Node& node, Vec4 value) { node.Get<WidgetGroup>()->alpha = value.x; }

}  // namespace widget_track
}  // namespace engine
