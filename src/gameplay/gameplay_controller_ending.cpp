// From the last step to the level-end screen.

#include "character/character_controls.h"
#include "character/character_head_controls.h"
#include "character/character_nail_refs.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "foundation/events_manager.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/hud/gameplay_view.h"
#include "gameplay/salon/salon_gameplay_floor_view.h"
#include "gameplay/salon/zone_controller.h"
#include "meta/accessories_view.h"

namespace salon {

// Winds down a visit once the last step is done and hands it to the game manager as completed.
// HandleAllToolsCompleted turns the customer back and then either opens the accessory view or
// starts SetupEndStage, which swaps the salon for the stage under a flash and calls
// LevelCompleted. The two ProceedToLevelEndScreen overloads end there as well, one through the
// stage swap and one without it. A fish basin stays on view longer than the other tools, so both
// branches hide it later.
bool GameplayController::HasFishBasin() const { return m_LevelData->HasTool(ToolType::Tool29_FishPedicure); }

Routine GameplayController::HandleAllToolsCompleted() {
  constexpr float kTurnBackSeconds = 0.3f;
  constexpr float kAccessoryFieldOfView = 30;
  if (!HasFishBasin()) HideAllTools();
  const Ref<GameManager> game = GameManager::Instance();
  // The level-end screen follows in two seconds or more, behind a flash.
  DecodeEndPicturesAhead();
  game->DecodeTransitionPicturesAhead();
  co_await Seconds(1);

  if (!hasToolUnlockAtEnd && !game->isVIPLevel) game->ShowInteretitialAds("AllToolsCompleted");
  m_GameplayView->Owner()->SetActive(false);
  HideToolProgressView();
  GameConst.CurrentCharacter->ResetTransform(kTurnBackSeconds);
  if (canShowAccessoryView) EventsManager.DoFireSetCameraToPerspectiveEvent(kAccessoryFieldOfView, 0.2f);
  GameConst.CurrentCharacter->CharacterNailRefs->UpdatePostProcedureNails();

  const std::vector<ToolType>& steps = m_LevelData->m_Tools;
  // The empty check comes first because back() needs at least one step. Leg waxing or disinfectant
  // as the last step passes false to HideProceduralFloors.
  const bool endsOnTheLeg = !steps.empty() && (steps.back() == ToolType::Tool19_LegWaxing ||
                                               steps.back() == ToolType::Tool13_DisinfectantSpray);
  m_SalonGameplayFloorView->HideProceduralFloors(!endsOnTheLeg);
  co_await Seconds(1);

  if (canShowAccessoryView) {
    AllToolsCompleted();
    if (HasFishBasin()) HideAllTools();
  } else {
    // No further wait is asked for, since this routine has already spent two seconds.
    Start(SetupEndStage(0));
  }
}

void GameplayController::AllToolsCompleted() {
  if (canShowAccessoryView) m_GameplayWorldRefs->accessoriesView->Display();
}

void GameplayController::ProceedToLevelEndScreen() { Start(SetupEndStage(1)); }

// Skips the flash and the stage swap of the other overload: the head comes back, and the level
// completes at once or after `delay` seconds.
void GameplayController::ProceedToLevelEndScreen(float delay) {
  GameConst.CurrentCharacter->m_HeadControls->BringHeadBack(0.6f, 0.1f);
  if (delay == 0) {
    LevelCompleted();
  } else {
    tween::DelayedCall(this, delay, {this, &GameplayController::LevelCompleted});
  }
}

Routine GameplayController::SetupEndStage(float time) {
  constexpr float kSecondsIntoFlash = 0.2f;
  co_await Seconds(time);
  const Ref<GameManager> game = GameManager::Instance();
  game->TransitionScreen();
  // The changes below wait until the flash has had time to cover the salon.
  co_await Seconds(kSecondsIntoFlash);

  EventsManager.DoFireUpdateToolBlurStateEvent(false);
  EventsManager.DoFireOnUpdateAccessoriesBlurStateEvent(false);
  BringCharacterToNormal();
  m_SalonGameplayFloorView->DeactivateFloor();
  game->m_ZoneController->ResetZones();
  game->EnableStage(true);
  m_Camera->SetCameraState(CameraController::State::StageView, false);
  LevelCompleted();
  if (!HasFishBasin()) co_return;

  co_await Seconds(1);
  HideAllTools();
}

void GameplayController::BringCharacterToNormal() {
  GameConst.CurrentCharacter->EnableTowel(false);
  GameConst.CurrentCharacter->EnableDummyLeg(false);
  if (canShowAccessoryView) m_GameplayWorldRefs->accessoriesView->SetForOrignalLeg();
}

void GameplayController::LevelCompleted() {
  GameManager::Instance()->LevelCompleted(1);
  // With no procedure, CurrentTool() is null, so late drags and taps do nothing and ShowNextTool
  // returns at once.
  m_CurrentProcedure = nullptr;
}

}  // namespace salon
