/*
 * Turns named animation clip events into calls on a customer's rig, and scripts the entrance of a
 * model on show. The entrance is a coroutine that starts tweens and then waits by the clock, so
 * its waits must be kept in step with the tween lengths.
 */
#include "character/character_animation_event_handler.h"

#include "character/character_controls.h"
#include "engine/animation/animator.h"

namespace salon {

// A name that matches none of these is ignored.
void CharacterAnimationEventHandler::OnClipEvent(std::string_view name) {
  if (name == "ShowPhone") CharacterControls->ShowPhone();
  if (name == "HidePhone") CharacterControls->HidePhone();
  if (name == "OnReactionCompleted") CharacterControls->SetCharacterIsReacting(false);
}

void CharacterAnimationEventHandler::ShowPhone(std::string_view note) const {
  LogInfo("ShowPhone: {} called at: {}", note, Time.Now());
}

Routine CharacterController_::WalkIn() {
  constexpr float kTurnSeconds = 0.5f;
  constexpr float kWalkSeconds = 5;
  constexpr float kWaveAfterSeconds = 4.8f;
  const Ref<Node> model = Owner();
  const Ref<Animator> animator = model->Get<Animator>();

  model->SetPosition({2, 0, 0});
  tween::Rotate(model, {0, 90, 0}, kTurnSeconds);
  co_await Seconds(kTurnSeconds);

  animator->Play("walk1");
  tween::MoveLocal(model, Vec3{0}, kWalkSeconds).OnComplete([model] {
    tween::Rotate(model, {0, 180, 0}, kTurnSeconds);
  });
  // Shorter than the walk on purpose: the wave starts at 4.8 of 5 seconds, 0.2 seconds before the
  // model arrives and begins its turn.
  co_await Seconds(kWaveAfterSeconds);

  animator->Play("wave");
  co_await Seconds(kTurnSeconds);
  tween::Rotate(model, {-9, 180, 0}, kTurnSeconds);
}

}  // namespace salon
