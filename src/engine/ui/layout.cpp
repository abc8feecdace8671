/*
 * Brings the widgets under every canvas up to date, arranging stacks from the innermost outwards.
 * Each widget is re-anchored on the way down, and its stack is arranged on the way back up, once
 * the children have their sizes. A stack remembers the items and numbers of its last arrangement
 * and does nothing while they are unchanged.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

/// Children come first, since a layout needs their sizes.
void LayOutTree(Node& node) {
  if (const Ref<Widget> widget = node.Get<Widget>()) widget->Reanchor();
  for (const auto& child : node.ChildrenView()) {
    if (child->ActiveSelf()) LayOutTree(*child);
  }
  if (const Ref<StackLayout> layout = node.Get<StackLayout>(); layout && layout->Enabled()) layout->ArrangeIfChanged();
}

}  // namespace

void ui::UpdateLayouts() {
  for (const Ref<Canvas>& canvas : Canvas::All()) LayOutTree(*canvas->Owner());
}

void StackLayout::Arrange() {
  const std::vector<Ref<Widget>> items = Items();
  const int along = axis == Axis::Horizontal ? 0 : 1;
  const Vec2 low_padding{padding.left, padding.bottom};
  const Vec2 high_padding{padding.right, padding.top};
  // The gaps lie only between items, so an empty stack must not count minus one of them.
  float length = items.empty() ? 0 : spacing * static_cast<float>(items.size() - 1);
  for (const Ref<Widget>& item : items) length += item->Extent()[along];

  const Ref<Widget> frame = WidgetOf(Owner());
  if (fit_content) {
    Vec2 size = frame->Size();
    // Changes the size by what the extent lacks: a need of 120 against an extent of 100 adds 20.
    size[along] += length + (low_padding + high_padding)[along] - frame->Extent()[along];
    frame->SetSize(size);
  }

  const Rect inside{frame->LocalRect().min + low_padding, frame->LocalRect().max - high_padding};
  const float line_start = inside.min[along] + (inside.Size()[along] - length) * alignment[along];
  float used = 0;
  for (const Ref<Widget>& item : items) {
    const Vec2 size = item->Extent();
    Vec2 corner = inside.min + (inside.Size() - size) * alignment;
    // Vertical stacks run from the top down. Heights 10 and 20 with spacing 5 make a length of 35,
    // so the first item starts at 25 and the second at 0.
    corner[along] = line_start + (axis == Axis::Horizontal ? used : length - used - size.y);
    item->Reanchor();
    item->Owner()->SetLocalPosition({corner + item->Pivot() * size, item->Owner()->LocalPosition().z});
    used += size[along] + spacing;
  }
  arranged_items_ = items;
  // Measured after the frame is resized, so that this change does not itself call for another
  // arrangement.
  arranged_measurements_ = Measurements(items);
}

void StackLayout::ArrangeIfChanged() {
  const std::vector<Ref<Widget>> items = Items();
  // Items are compared as well as numbers, since two of equal size that swap places leave the
  // numbers alike.
  if (items != arranged_items_ || Measurements(items) != arranged_measurements_) Arrange();
}

std::vector<Ref<Widget>> StackLayout::Items() const {
  std::vector<Ref<Widget>> items;
  for (const auto& child : Owner()->ChildrenView()) {
    if (const Ref<Widget> widget = child->Get<Widget>(); widget && child->ActiveSelf()) items.push_back(widget);
  }
  return items;
}

std::vector<float> StackLayout::Measurements(const std::vector<Ref<Widget>>& items) const {
  const Rect rect = WidgetOf(Owner())->LocalRect();
  std::vector<float> numbers{spacing,     padding.left, padding.right, padding.top, padding.bottom, alignment.x,
                             alignment.y, rect.min.x,   rect.min.y,    rect.max.x,  rect.max.y};
  for (const Ref<Widget>& item : items) numbers.insert(numbers.end(), {item->Extent().x, item->Extent().y});
  return numbers;
}

}  // namespace engine
