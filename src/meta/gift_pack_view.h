#pragma once

#include "foundation/base_ui_screen.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

/// The widgets of the gift pack.
struct GiftPackRefs {
  /// Has the trigger "ClaimReward".
  Ref<Animator> cashAnimator;
  Ref<ParticleSystem> cashEffect;
  /// Where the coins fly from after a gift of cash.
  Ref<Node> cashOrigin;
};

/// Three boxes to open after a gift level. The `GameManager` answers its buttons, and ignores them while a box opens.
class GiftPackView : public BaseUIScreen {
 public:
  GiftPackRefs m_Refs;
  Event<> OnCloseButtonClickEvent;
  Event<> OnGetSkinButtonClickEvent;
  bool cashSlotsEnabled = true;
  /// The cash found in the boxes so far.
  int giftUnlockCash = 0;

  bool IsGiftLevel(int level) const;
  /// Whether the level just played has a gift row, which it then remembers.
  bool ShowGiftPackScreen();
  /// Opens the next box and shows what it holds.
  Routine GiftPackOpenAnimation();
  void ResetView();
  /// With true, takes the close button and its wait spinner away.
  void SetButtonStatus(bool status);
};

}  // namespace salon
