#pragma once

#include "engine/ui/widget.h"

namespace salon {

/// Points of a rectangle, as anchors and pivots.
namespace anchor {
inline constexpr engine::Vec2 kCenter{0.5f, 0.5f};
inline constexpr engine::Vec2 kTop{0.5f, 1};
inline constexpr engine::Vec2 kBottom{0.5f, 0};
inline constexpr engine::Vec2 kLeft{0, 0.5f};
inline constexpr engine::Vec2 kRight{1, 0.5f};
inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kTopRight{1, 1};
inline constexpr engine::Vec2 kBottomLeft{0, 0};
inline constexpr engine::Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// A piece of interface that has just been built. It is a handle to the component that the rules want, and it converts
/// to the piece's outermost node, which is what the chained calls place: `Icon(card, "Coin", 40).At(-80, 0).Hidden()`.
template <class T>
class Placed : public engine::Ref<T> {
 public:
  Placed(engine::Ref<T> component, engine::Ref<engine::Node> node) : engine::Ref<T>{component}, node_{node} {}
  explicit Placed(engine::Ref<T> component) : Placed{component, component->Owner()} {}

  operator engine::Ref<engine::Node>() const { return node_; }
  engine::Ref<engine::Node> Root() const { return node_; }
  engine::Ref<engine::Widget> Frame() const { return engine::WidgetOf(node_); }

  /// From the parent's centre.
  Placed At(float x, float y) const { return At(anchor::kCenter, x, y); }
  /// From another point of the parent.
  Placed At(engine::Vec2 anchor, float x, float y) const {
    Frame()->SetAnchor(anchor);
    Frame()->SetAnchoredPosition({x, y});
    return *this;
  }
  Placed Pivot(engine::Vec2 pivot) const { return Frame()->SetPivot(pivot), *this; }
  Placed Sized(float width, float height) const { return Frame()->SetSize({width, height}), *this; }
  Placed Stretched(float margin = 0) const { return Frame()->Stretch(margin), *this; }
  Placed Scaled(float scale) const { return node_->SetLocalScale(scale), *this; }
  /// Anticlockwise.
  Placed Turned(float degrees) const { return node_->SetLocalEuler({0, 0, degrees}), *this; }
  Placed Named(std::string name) const { return node_->SetName(std::move(name)), *this; }
  Placed Hidden() const { return node_->SetActive(false), *this; }
  /// Keeps touches from reaching what is behind, the tools included.
  Placed Solid() const { return Frame()->blocks_pointer = true, *this; }
  /// For images and texts.
  Placed Tinted(engine::Color color) const { return (*this)->color = color, *this; }

 private:
  engine::Ref<engine::Node> node_;
};

}  // namespace salon
