/*
 * Builds endless shine and ray tweens, and a timed swap of a spinner for a skip button that relies
 * on the same turning tween.
 */
#include "screens/reward_effects.h"

#include "core/game_const.h"
#include "engine/ui/widget_tweens.h"

namespace salon {

Tween SweepShine(Ref<Widget> shine, float reach) {
  shine->SetAnchoredPosition({-reach, 0});
  return tween::NewSequence(shine)
      .Append(tween::MoveAnchoredX(shine, reach, 1).Ease(Ease::Linear))
      .AppendInterval(1)
      .Delay(1)
      .Loops(kForever);
}

Tween TurnForever(Ref<Node> node, float degrees, float seconds) {
  // Starting from no rotation makes a full turn end where it began, so the loop shows no jump.
  tween::Kill(node);
  node->SetLocalRotation(kNoRotation);
  return tween::RotateLocal(node, {0, 0, degrees}, seconds, Turn::Beyond360).Ease(Ease::Linear).Loops(kForever);
}

void TurnRays(const std::vector<Ref<Node>>& layers, float degrees, float seconds) {
  for (size_t i = 0; i < layers.size(); ++i) TurnForever(layers[i], i == 1 ? -degrees : degrees, seconds);
}

Tween WaitBeforeSkip(Ref<Node> spinner, Ref<Node> skip) {
  skip->SetActive(false);
  spinner->SetActive(true);
  // The turn must start before the delayed call is made: it begins by killing the spinner's
  // tweens, and the call is tied to the same node.
  TurnForever(spinner, 360, 3);
  return tween::DelayedCall(spinner, GameConst.Skip_Wait_Timer, [spinner, skip] {
    tween::Kill(spinner);
    spinner->SetActive(false);
    skip->SetActive(true);
  });
}

}  // namespace salon
