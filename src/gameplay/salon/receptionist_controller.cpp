/*
 * Prepares the receptionist's face at the start and fades her into another animation when the
 * start button is clicked.
 */
#include "gameplay/salon/receptionist_controller.h"

#include "character/character_expression_controller.h"
#include "engine/animation/animator.h"
#include "foundation/events_manager.h"

namespace salon {

void ReceptionistController::OnStart() {
  m_ExpressionController->Initialize();
  EventsManager.OnStartButtonClicked.Add(this, &ReceptionistController::StartButtonClicked);
}

void ReceptionistController::StartButtonClicked() {
  // A share of what `StateSeconds` returns: 2 seconds give a fade of 0.1.
  constexpr float kFadeShare = 0.05f;
  m_receptionistAnimator->CrossFade("Idle2", kFadeShare * m_receptionistAnimator->StateSeconds(), 0);
}

}  // namespace salon
