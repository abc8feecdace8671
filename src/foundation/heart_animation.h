#pragma once

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace salon {

/// The heart counter of the top bar.
class HeartAnimation : public Component {
 public:
  Ref<Text> m_HeartCount;
  Ref<Node> m_HeartIcon;  ///< Rests at scale 1.
  int lastHeartsAmount = -1;

  /// Counts to `amount`, beginning after `delay` seconds. Unlike the diamonds, it counts even when forced.
  void UpdateHearts(int amount, float delay, bool forceUpdate = false);

  void OnCreate() override;

 private:
  void Show(int amount);
};

}  // namespace salon
