/*
 * Runs the rating prompt. Opening it hides the refusal button behind a spinner, and a delayed call
 * swaps the two after three seconds. Either button ends in the same answer step, which stores the
 * setting and hides the screen.
 */
#include "foundation/rate_us_view.h"

#include "engine/animation/animator.h"
#include "engine/storage/storage.h"
#include "engine/ui/button.h"
#include "services/web.h"

namespace salon {

void RateUsView::Display() {
  BaseUIScreen::Display();
  m_Refs.m_SmileyAnimator->speed += Random.Float(-0.1f, 0.1f);
  m_Refs.m_SmileyAnimator->Play("HeartAnimation");
}

void RateUsView::AnimateOnOpen() {
  constexpr float kSecondsPerTurn = 4;
  constexpr float kNoThanksAfterSeconds = 3;
  BaseUIScreen::AnimateOnOpen();
  OfferNoThanks(false);
  // The turn loops forever, so one left from an earlier opening must be ended before another is
  // added.
  tween::Kill(m_Refs.m_SpinnerObject);
  tween::RotateLocal(m_Refs.m_SpinnerObject, {0, 0, -360}, kSecondsPerTurn, Turn::AddLocal)
      .Ease(Ease::Linear)
      .Loops(kForever);
  tween::DelayedCall(this, kNoThanksAfterSeconds, [this] { OfferNoThanks(true); });
}

void RateUsView::OnEnable() {
  m_Refs.m_AcceptButton->OnClick.Add(this, [this] { Answer(true); });
  m_Refs.m_NoThanksButton->OnClick.Add(this, [this] { Answer(false); });
}

void RateUsView::OnDisable() {
  for (const Ref<Button>& button : {m_Refs.m_AcceptButton, m_Refs.m_NoThanksButton}) {
    // A button may already be gone when the screen is disabled.
    if (button) button->OnClick.RemoveAll(this);
  }
}

void RateUsView::Answer(bool accepted) {
  Settings.SetInt("RatingMenu", 0);
  if (accepted) services::OpenStorePage();
  Hide();
}

void RateUsView::OfferNoThanks(bool offered) {
  m_Refs.m_NoThanksButton->Owner()->SetActive(offered);
  m_Refs.m_SpinnerObject->SetActive(!offered);
}

}  // namespace salon
