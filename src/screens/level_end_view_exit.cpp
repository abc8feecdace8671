// From the player's choice to the next customer.

#include "character/character_controls.h"
#include "character/character_model_refs.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "foundation/events_manager.h"
#include "foundation/utils.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "screens/level_end_view.h"

namespace salon {
namespace {

/// With more hearts than this she leaves happy.
constexpr int kContentHearts = 50;
// Added to her x position over 1.15 seconds, which makes her pace about 17 units a second.
constexpr float kWalkOutDistance = 20;

Ref<GameplayWorldRefs> World() { return GameManager::Instance()->m_Gameplay->m_GameplayWorldRefs; }

void StopAndHide(Ref<ParticleSystem> particles) {
  particles->Stop();
  particles->Owner()->SetActive(false);
}

}  // namespace

// Fills the three members together, so they describe the same customer. The other methods here use
// them without looking her up again, so this has to run first, and while a current customer
// exists.
void LevelEndView::TakeCurrentCustomer() {
  characterGO = World()->currentCharacter;
  character_ = GameConst.CurrentCharacter;
  characterAnimator = character_->modelRefs->m_characterAnimator;
}

// The listeners run before the animator is switched on, so they must not count on it being enabled
// by this call.
void LevelEndView::OnDoneButtonClicked() {
  OnDoneButtonClickEvent.Raise();
  characterAnimator->SetEnabled(true);
}

// The fade of 0.01 seconds is in effect a cut, so she does not visibly slide from her pose into
// the seated one.
void LevelEndView::ThingsBackToParlor() {
  GameManager::Instance()->EnableStage(false);
  characterAnimator->CrossFade("SitTight", 0.01f);
  characterGO->SetPosition(World()->m_ChairTransform->Position());
  World()->m_CharactersContainer->SetActive(true);
}

// Returns at once, while the walk goes on as a routine; `characterMovedOut` and
// `OnCharacterMovedOut` tell how far it has come.
bool LevelEndView::MoveCharacterOut(bool initialNextLevelFlow) {
  // A skipped customer never came to this screen, and the one before her may still be on her way out.
  TakeCurrentCustomer();
  Start(WalkOut(initialNextLevelFlow));
  return true;
}

// Works on local copies, because the members may be pointed at another customer during the waits.
// The hearts are also read before the next level flow starts: 50 give false and 51 give true.
Routine LevelEndView::WalkOut(bool initialNextLevelFlow) {
  const Ref<GameManager> game = GameManager::Instance();
  const Ref<Node> customer = characterGO;
  const Ref<CharacterControls> controls = character_;
  const Ref<Animator> animator = characterAnimator;
  const bool is_happy = game->m_Gameplay->GetCollectedHearts() > kContentHearts;

  if (initialNextLevelFlow) game->InitiateRestartGameTransiton(0.75f);
  game->cameraController->SetCameraState(GameStateCameraInfo::State::Chair1, true);
  // Layers 1 and 2 would otherwise blend over the standing-up animation, which plays on layer 0.
  animator->SetLayerWeight(1, 0);
  animator->SetLayerWeight(2, 0);
  co_await Seconds(0.5f);

  tween::MoveLocalZ(customer->Child(1), 0, 0.8f).Ease(Ease::InSine);
  animator->SetBool("IsHappy", is_happy);
  animator->CrossFade("StandUpAndReact", 0.5f, 0);
  controls->SetCharacterIsReacting(true);
  co_await Seconds(GameConst.WAIT_BEFORE_CHARACTER_MOVE_IN);

  // "Walk" plays on layer 1, which had been silenced above and needs its weight back to be seen.
  animator->SetLayerWeight(1, 1);
  animator->CrossFade("Walk", 0.1f, 1);
  characterMovedOut = true;
  tween::Rotate(customer, {0, 90, 0}, 0.45f).Ease(Ease::Linear);
  co_await Seconds(0.35f);
  // She sets off 0.1 seconds before her turn ends. The wait that follows is 0.1 seconds longer
  // than this move, so the node is not destroyed under a running tween.
  tween::MoveX(customer, customer->Position().x + kWalkOutDistance, 1.15f).Ease(Ease::Linear);
  co_await Seconds(1.25f);

  EventsManager.DoFireKillAllExpressionsOnMainCharacterEvent();
  Destroy(customer);
  EventsManager.OnCharacterMovedOut.Raise();
  co_await NextFrame();
  // Cleared a frame after the event, so code that runs in the event still finds it true.
  characterMovedOut = false;
}

// Without a customer taken there is nothing to clear, and only the last two calls run. `delay` is
// handed on, not waited for here.
Routine LevelEndView::RestartGame(float delay) {
  if (characterAnimator) {
    // The next customer is about to be dressed in the materials that this one shares.
    Utils::CreateMaterialInstances(characterGO);
    co_await NextFrame();
    StopAndHide(refs.m_ConffetiParticle);
    if (GameManager::Instance()->isVIPLevel) {
      refs.m_HeartShowerParticle->Stop();
      refs.m_HeartEyesShowerParticle->Stop();
      refs.m_VipParticles->SetActive(false);
    } else {
      StopAndHide(refs.m_MoneyShowerParticle);
    }
    refs.m_NonBlurScreen->SetActive(false);
  }
  Hide();
  GameManager::Instance()->RestartGame(delay);
}

// Unlike `RestartGame`, this neither hides the screen nor touches its particles.
Routine LevelEndView::RestartGameVIPCustomerSkipped() {
  co_await Seconds(0.7f);
  GameManager::Instance()->RestartGameVIPCustomerSkipped();
}

}  // namespace salon
