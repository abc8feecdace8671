/*
 * Makes the plain containers that the screens are built from: boxes, full-size layers, rows,
 * columns and scrolling areas. They build on one another: a layer is a stretched box, and rows,
 * columns and the content of a scrolling area share one helper that puts a stack layout on a box.
 * They come back in a wrapper that lets the caller go on placing them in the same expression.
 */
#include "content/kit/kit.h"
#include "engine/ui/scroll_view.h"
#include "foundation/base_ui_screen.h"

namespace salon::kit {
namespace {

Placed<StackLayout> Line(Ref<Node> parent, std::string name, Axis axis, float spacing) {
  const Placed<StackLayout> line{Box(parent, std::move(name)).Root()->Add<StackLayout>()};
  line->axis = axis;
  line->spacing = spacing;
  return line;
}

}  // namespace

Placed<Widget> Box(Ref<Node> parent, std::string name, Vec2 size) {
  return Placed<Widget>{AddWidget(parent, std::move(name), size)};
}

Placed<Widget> Layer(Ref<Node> parent, std::string name) { return Box(parent, std::move(name)).Stretched(); }

Placed<StackLayout> Row(Ref<Node> parent, std::string name, float spacing) {
  return Line(parent, std::move(name), Axis::Horizontal, spacing);
}

Placed<StackLayout> Column(Ref<Node> parent, std::string name, float spacing) {
  return Line(parent, std::move(name), Axis::Vertical, spacing);
}

Placed<ScrollView> ScrollArea(Ref<Node> parent, std::string name, Vec2 size, Axis axis, float spacing) {
  const Placed<ScrollView> view{Box(parent, std::move(name), size).Root()->Add<ScrollView>()};
  view.Root()->Add<WidgetMask>();
  // Exactly one direction is on, so the list cannot drift sideways.
  view->horizontal = axis == Axis::Horizontal;
  view->vertical = !view->horizontal;

  // The content is pinned at the edge where reading starts, by anchor and pivot alike, so it grows
  // to the right or downwards as it gets longer.
  const Vec2 start = view->horizontal ? anchor::kLeft : anchor::kTop;
  const auto content = Line(view, "Content", axis, spacing).Sized(size.x, size.y).Pivot(start).At(start, 0, 0);
  // Lets the content's size follow its children; the size given above is just where it starts.
  content->fit_content = true;
  content->padding = {spacing, spacing, spacing, spacing};
  view->content = content.Frame();
  return view;
}

// The screen's own node stays active, and one switch on the root shows or hides what is in it. The
// body is not hidden itself, so it appears with the root.
Ref<Node> AddScreenBody(Ref<BaseUIScreen> screen) {
  screen->m_UIObject = Layer(screen->Owner(), "Root").Hidden();
  screen->m_UIContainer = Layer(screen->m_UIObject, "Body");
  return screen->m_UIContainer;
}

}  // namespace salon::kit
