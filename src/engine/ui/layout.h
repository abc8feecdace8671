#pragma once

#include "engine/ui/widget.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
};

/// Lines up the active child widgets, left to right or top to bottom, at their own sizes (their scale is ignored).
///
/// It runs late in any frame in which the children, their sizes or its own settings changed, and otherwise leaves the
/// children alone, so they can be tweened.
class StackLayout : public Component {
 public:
  Axis axis = Axis::Horizontal;
  float spacing = 0;
  Padding padding;
  /// Where the line sits in the rectangle, as a share of the free room: (0, 0) is the bottom left.
  Vec2 alignment{0.5f};
  /// Sizes the widget along the axis to hold the line, as the content of a scroll view needs.
  bool fit_content = false;

  /// Lines the children up now.
  void Arrange();
  void ArrangeIfChanged();

 private:
  std::vector<Ref<Widget>> Items() const;
  std::vector<float> Measurements(const std::vector<Ref<Widget>>& items) const;

  /// What the last arrangement was made from.
  std::vector<Ref<Widget>> arranged_items_;
  std::vector<float> arranged_measurements_;
};

}  // namespace engine
