#pragma once

#include "engine/ui/widget.h"
#include "foundation/prelude.h"

namespace salon {

/// Scales its node down until a widget below it fits a width.
class WidthFitter : public Component {
 public:
  Ref<Widget> content;
  /// In the units of the node's parent.
  float width = 0;
  float largestScale = 1;

  void OnLateUpdate() override { Owner()->SetLocalScale(std::min(largestScale, width / content->Extent().x)); }
};

}  // namespace salon
