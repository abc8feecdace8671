/*
 * Ties a node's position to a point in its parent's rectangle. The node holds the position itself;
 * `anchor_point_` remembers where the anchors were, and `Reanchor` shifts the node by however far
 * they have moved since. New anchors, pivots and sizes go down the tree through `FollowAnchors`,
 * because the children's anchors depend on this rectangle.
 */
#include "engine/ui/widget.h"

namespace engine {

void Widget::SetAnchors(Vec2 min, Vec2 max) {
  // Catches up under the old anchors first, so that the second pass measures only the change made
  // here.
  Reanchor();
  anchor_min_ = min;
  anchor_max_ = max;
  FollowAnchors();
}

void Widget::SetPivot(Vec2 pivot) {
  Reanchor();
  pivot_ = pivot;
  FollowAnchors();
}

void Widget::SetSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  FollowAnchors();
}

Vec2 Widget::AnchoredPosition() const {
  return Vec2{Owner()->LocalPosition()} - (IsAnchored() ? anchor_point_ : AnchorPoint());
}

void Widget::SetAnchoredPosition(Vec2 position) {
  Reanchor();
  Owner()->SetLocalPosition({anchor_point_ + position, Owner()->LocalPosition().z});
}

void Widget::Stretch(float margin) {
  SetAnchors(Vec2{0}, Vec2{1});
  SetSize(Vec2{-2 * margin});
  // With margin 10 and pivot 0, the size is -20 and the position 10, which leaves 10 on both
  // sides. A centred pivot needs no offset.
  SetAnchoredPosition((0.5f - pivot_) * 2.0f * margin);
}

Vec2 Widget::Extent() const {
  return anchor_min_ == anchor_max_ ? size_ : size_ + ParentRect().Size() * (anchor_max_ - anchor_min_);
}

Rect Widget::LocalRect() const {
  const Vec2 extent = Extent();
  return Rect::FromSize(-pivot_ * extent, extent);
}

void Widget::FollowAnchors() {
  Reanchor();
  for (const auto& child : Owner()->ChildrenView()) {
    if (const Ref<Widget> widget = child->Get<Widget>()) widget->FollowAnchors();
  }
}

Rect Widget::ParentRect() const {
  const Ref<Node> parent = Owner()->Parent();
  const Ref<Widget> widget = parent ? parent->Get<Widget>() : nullptr;
  return widget ? widget->LocalRect() : Rect{};
}

Vec2 Widget::AnchorPoint() const {
  const Rect parent = ParentRect();
  // The pivot picks the point within the anchor box: anchors 0 and 1 with pivot 0.5, in a parent
  // from -50 to 50, give 0.
  return parent.min + parent.Size() * glm::mix(anchor_min_, anchor_max_, pivot_);
}

bool Widget::IsAnchored() const { return anchored_to_ && anchored_to_ == Owner()->Parent(); }

void Widget::Reanchor() {
  const Vec2 point = AnchorPoint();
  // After re-parenting, the old point belongs to another space, so the node is not shifted and
  // only the record is renewed.
  if (IsAnchored() && point != anchor_point_) {
    Owner()->SetLocalPosition(Owner()->LocalPosition() + Vec3{point - anchor_point_, 0});
  }
  anchor_point_ = point;
  anchored_to_ = Owner()->Parent();
}

Ref<Widget> WidgetOf(Ref<Node> node) {
  if (const Ref<Widget> widget = node->Get<Widget>()) return widget;
  const Ref<Widget> widget = node->Add<Widget>();
  // Records the anchors at once, so the node keeps its place now and follows its parent from here
  // on.
  widget->Reanchor();
  return widget;
}

Ref<Widget> AddWidget(Ref<Node> parent, std::string name, Vec2 size) {
  const Ref<Widget> widget = WidgetOf(Node::Create(std::move(name), parent));
  widget->SetSize(size);
  widget->SetAnchoredPosition(Vec2{0});
  return widget;
}

}  // namespace engine
