/*
 * Restarts a label from transparent at its lower height, then runs a fade-in, a rise and a delayed
 * fade-out side by side.
 */
#include "screens/rising_message.h"

#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"

namespace salon {

void ShowRisingMessage(Ref<Text> label, const std::string& message, Rise rise) {
  // Killing the earlier tweens keeps an old message's completion from hiding the new one.
  tween::Kill(label);
  tween::Kill(label->Owner());
  label->text = message;
  label->SetAlpha(0);
  label->Frame()->SetAnchoredPosition({0, rise.from});
  label->Owner()->SetActive(true);

  tween::Fade(label, 1, 0.1f);
  tween::MoveAnchoredY(label->Frame(), rise.to, rise.seconds).Ease(Ease::OutCubic);
  // The fade-out runs from second 1 to second 2, well clear of the fade-in, which ends at 0.1.
  tween::Fade(label, 0, 1).Ease(Ease::OutCubic).Delay(1).OnComplete([label] {
    label->text = kAdLoadingText;
    label->Owner()->SetActive(false);
  });
}

}  // namespace salon
