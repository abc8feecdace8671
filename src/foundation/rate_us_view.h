#pragma once

#include "foundation/base_ui_screen.h"

namespace engine {
class Button;
}

namespace salon {

struct RateUsViewRefs {
  Ref<Button> m_AcceptButton;
  Ref<Button> m_NoThanksButton;
  Ref<Node> m_SpinnerObject;       ///< Turns in the place of the no-thanks button until that appears.
  Ref<Animator> m_SmileyAnimator;  ///< Has the state "HeartAnimation".
};

/// Asks the player to rate the game.
class RateUsView : public BaseUIScreen {
 public:
  RateUsViewRefs m_Refs;

  void Display() override;
  void AnimateOnOpen() override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Answer(bool accepted);
  void OfferNoThanks(bool offered);
};

}  // namespace salon
