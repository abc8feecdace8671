/*
 * Answers what lies under a screen point and what can be seen, by walking the tree of each canvas
 * that has a viewer. `HitTest` sends a ray from the viewer through the point, collects nodes in
 * drawing order and reverses them. `VisibleWidgets` projects rectangles onto the screen and
 * narrows a window at each mask. For each visible control it runs a full hit test at the centre,
 * to learn whether something covers it.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/internal/widget_plane.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

/// What is smaller on the screen than this many pixels, or fainter than this, does not count as visible.
constexpr float kLeastVisibleSize = 4;
constexpr float kLeastVisibleAlpha = 0.05f;

template <class T>
Ref<T> EnabledOn(const Node& node) {
  const Ref<T> component = node.Get<T>();
  return component && component->Enabled() ? component : nullptr;
}

Ref<Camera> ViewerOf(Ref<Node> node) {
  const Ref<Canvas> canvas = node->GetInParents<Canvas>();
  return canvas ? canvas->Viewer() : nullptr;
}

void CollectHits(Node& node, const Ray& ray, std::vector<Ref<Node>>& hits) {
  // Returning here leaves out the whole branch, handlers included.
  if (const auto group = EnabledOn<WidgetGroup>(node); group && !group->blocks_pointer) return;
  if (const Ref<Widget> widget = node.Get<Widget>()) {
    const bool is_solid = widget->blocks_pointer || node.Get<PointerHandler>();
    const bool is_mask = static_cast<bool>(EnabledOn<WidgetMask>(node));
    // The crossing is worked out only for nodes that need it. A ray that misses the plane counts
    // as outside, so a mask then hides its children too.
    const std::optional<Vec2> point =
        is_solid || is_mask ? WidgetPlane{node.WorldMatrix()}.Crossing(ray) : std::nullopt;
    const bool inside = point && widget->LocalRect().Contains(*point);
    if (is_mask && !inside) return;
    if (is_solid && inside) {
      const Ref<Image> image = node.Get<Image>();
      // A transparent pixel only keeps this node out of the hits; its children are still tried.
      if (!image || image->IsSolidAt(*point, widget->LocalRect())) hits.push_back(&node);
    }
  }
  for (const auto& child : node.ChildrenView()) {
    if (child->ActiveSelf()) CollectHits(*child, ray, hits);
  }
}

Rect BoxOnScreen(const Widget& widget, const Camera& camera) {
  const Rect rect = widget.LocalRect();
  Bounds box;
  // All four corners are projected, as on a turned or tilted widget any of them can be the
  // outermost.
  for (const Vec2 corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
    box.Add(camera.WorldToScreenPoint(widget.Owner()->PointToWorld({corner, 0})));
  }
  return {box.min, box.max};
}

bool CanTap(const PointerHandler& control, Vec2 point) {
  const auto* button = dynamic_cast<const Button*>(&control);
  // A button also answers for `interactable` and the groups above it; other handlers only need to
  // be running.
  if (button ? !button->IsUsable() : !control.IsRunning()) return false;
  const std::vector<Ref<Node>> hits = HitTest(point);
  // The topmost hit may be something lying on the control, such as a picture that blocks the
  // pointer. What matters is that the nearest handler from there upwards is this control.
  return !hits.empty() && hits.front()->GetInParents<PointerHandler>() == &control;
}

void CollectVisible(Node& node, const Camera& camera, Rect window, std::vector<VisibleWidget>& found) {
  if (const auto group = EnabledOn<WidgetGroup>(node); group && group->alpha < kLeastVisibleAlpha) return;
  if (const Ref<Widget> widget = node.Get<Widget>()) {
    const Rect rect = BoxOnScreen(*widget, camera).Overlap(window);
    // `window` is a copy, so the narrowing reaches the children but not the siblings. As `rect` is
    // already an overlap, nested masks intersect.
    if (EnabledOn<WidgetMask>(node)) window = rect;
    if (rect.Size().x >= kLeastVisibleSize && rect.Size().y >= kLeastVisibleSize) {
      const Ref<Text> text = EnabledOn<Text>(node);
      if (const Ref<PointerHandler> control = node.Get<PointerHandler>(); control && control->TakesPress()) {
        // The label's node is visited later as well, so its words can appear a second time as a
        // text of their own.
        const Ref<Text> label = node.GetInChildren<Text>();
        found.push_back({&node, rect, label ? label->text : "", true, CanTap(*control, rect.Center())});
      } else if (text && !text->text.empty() && text->color.a >= kLeastVisibleAlpha) {
        found.push_back({&node, rect, text->text});
      }
    }
  }
  for (const auto& child : node.ChildrenView()) {
    if (child->ActiveSelf()) CollectVisible(*child, camera, window, found);
  }
}

}  // namespace

std::vector<Ref<Node>> HitTest(Vec2 point) {
  std::vector<Ref<Node>> hits;
  for (const Ref<Canvas>& canvas : Canvas::All()) {
    if (const Ref<Camera> viewer = canvas->Viewer())
      CollectHits(*canvas->Owner(), viewer->ScreenPointToRay(point), hits);
  }
  // Canvases come from bottom to top and parents before children, so the last hit found is the
  // topmost.
  std::ranges::reverse(hits);
  return hits;
}

bool GroupsAreInteractable(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    if (const auto group = EnabledOn<WidgetGroup>(*node); group && !group->interactable) return false;
  }
  return true;
}

std::optional<Vec2> ScreenToLocal(Ref<Node> node, Vec2 point) {
  const Ref<Camera> viewer = ViewerOf(node);
  if (!viewer) return std::nullopt;
  return WidgetPlane{node->WorldMatrix()}.Crossing(viewer->ScreenPointToRay(point));
}

std::optional<Rect> ScreenRect(Ref<Node> node) {
  const Ref<Camera> viewer = ViewerOf(node);
  const Ref<Widget> widget = node->Get<Widget>();
  if (!viewer || !widget) return std::nullopt;
  return BoxOnScreen(*widget, *viewer);
}

std::vector<VisibleWidget> VisibleWidgets() {
  std::vector<VisibleWidget> found;
  for (const Ref<Canvas>& canvas : Canvas::All()) {
    if (const Ref<Camera> viewer = canvas->Viewer())
      CollectVisible(*canvas->Owner(), *viewer, {Vec2{0}, kScreenSize}, found);
  }
  return found;
}

}  // namespace engine::ui
