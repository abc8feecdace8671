#pragma once

#include "engine/ui/pointer_handler.h"
#include "foundation/prelude.h"

namespace salon {

class GiftPackView;

/// Tells a tap on a gift box from a longer press. Only the box in the middle has it enabled.
class GiftSelection : public PointerHandler {
 public:
  Ref<GiftPackView> giftPackView;

  bool TakesPress() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  double startTime = 0;
};

/// On each panel of the gift pack's row.
class GiftBoxRefs : public Component {
 public:
  Ref<Node> giftBox;
  Ref<Node> giftBoxLid;
  /// Has the states "Idle", "Entrance" and "Open".
  Ref<Animator> giftBoxAnimator;
  Ref<GiftSelection> giftBoxCollider;
  /// Which of the gift row's skins it holds, and the slot that shows it.
  int giftBoxIndex = 0;
};

}  // namespace salon
