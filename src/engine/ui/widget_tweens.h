#pragma once

#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace engine::tween {

// A widget is part of its node's pose, so these have the node as their target.

Tween MoveAnchored(Ref<Widget> widget, Vec2 to, float seconds);
Tween MoveAnchoredX(Ref<Widget> widget, float to, float seconds);
Tween MoveAnchoredY(Ref<Widget> widget, float to, float seconds);
/// Moves both anchors to one point.
Tween Anchor(Ref<Widget> widget, Vec2 to, float seconds);
Tween Resize(Ref<Widget> widget, Vec2 to, float seconds);

// These have the component as their target.

Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Fade(Ref<WidgetGroup> group, float alpha, float seconds);
Tween Fill(Ref<Image> image, float to, float seconds);

}  // namespace engine::tween

/// What a code-built clip can animate on a widget: `ClipBuilder{1}.Number("Card", widget_track::GroupAlpha, ...)`.
namespace engine::widget_track {

void AnchoredX(Node& node, Vec4 value);
void AnchoredY(Node& node, Vec4 value);
void GraphicAlpha(Node& node, Vec4 value);
void GroupAlpha(Node& node, Vec4 value);

}  // namespace engine::widget_track
