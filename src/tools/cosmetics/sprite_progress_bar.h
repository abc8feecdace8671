#pragma once

#include "foundation/prelude.h"

namespace salon {

/// A bar in the scene, whose filler slides in from the left.
class SpriteProgressBar : public Component {
 public:
  Ref<Node> m_Filler;
  /// How far to the left the filler of an empty bar lies.
  float m_MaxAxisOffset = 4.6f;

  void SetCurrentValue(float value) {
    currentValue = value;
    m_Filler->SetLocalPosition(kRight * Lerp(-m_MaxAxisOffset, 0, value));
  }

  void OnStart() override { SetCurrentValue(currentValue); }

 private:
  float currentValue = 0;
};

}  // namespace salon
