// Presenting the steps, one after the other.

#include "character/character_controls.h"
#include "character/character_head_controls.h"
#include "character/character_model_refs.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "core/settings_store.h"
#include "engine/animation/animator.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "gameplay/abstract_procedure.h"
#include "gameplay/abstract_tool.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/view_transform_data.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/hud/choice_selection_view.h"
#include "gameplay/hud/gameplay_view.h"
#include "gameplay/hud/tool_progress_view.h"
#include "gameplay/salon/salon_gameplay_floor_view.h"

namespace salon {
namespace {

// Runs the level's steps in order. Present waits for a procedure, makes it current, listens for
// its completion and flies its tool in; ShowNextTool closes the step, flies the tool out, advances
// the index and schedules the next step, or calls FinishSteps after the last. `isToolComplete` is
// true from the close of a step until the next is presented, which keeps a step from being closed
// twice. In that gap `m_CurrentProcedure` still holds the old procedure, while the index already
// names the new step. Drags and holds go to the current procedure's tool and are dropped when
// there is none.
constexpr float kFirstStepDelay = 0.5f;
constexpr float kSecondsBetweenSteps = 1.5f;
constexpr float kFlyInSeconds = 0.2f;
constexpr float kFlyOutSeconds = 0.5f;
constexpr float kFlyOutHeight = 10;

}  // namespace

Ref<AbstractTool> GameplayController::CurrentTool() const {
  return m_CurrentProcedure ? m_CurrentProcedure->CurrentTool() : nullptr;
}

// A tool type without a procedure throws, so Present does not get a null one.
Ref<AbstractProcedure> GameplayController::FindProcedureObject(ToolType tool) const {
  const Ref<AbstractProcedure> procedure = m_GameplayWorldRefs->m_Tools.at(IndexOf(tool));
  if (!procedure) throw Fault{fmt::format("{} not found", ToString(tool))};
  return procedure;
}

// Throws when the index is past the end, as it is between the close of the last step and the reset
// to 0 in FinishSteps.
ToolType GameplayController::RunningStep() const { return m_LevelData->m_Tools.at(currentToolIndex); }

// Keeps the global copy equal to the member, so change the index through here.
void GameplayController::SetStepIndex(int index) { GameConst.CurrentToolSkinCount = currentToolIndex = index; }

void GameplayController::OnToolDrag(Vec2 deltaDrag) {
  if (const Ref<AbstractTool> tool = CurrentTool()) tool->OnToolDrag(deltaDrag);
}

void GameplayController::OnTapHoldStart() {
  if (const Ref<AbstractTool> tool = CurrentTool()) tool->OnTapHoldStart();
}

void GameplayController::OnTapHoldEnd() {
  if (const Ref<AbstractTool> tool = CurrentTool()) tool->OnTapHoldEnd();
}

void GameplayController::StartGame() {
  m_GameplayView->Display();
  HideAllTools();
  Start(LoadFirstTool());
  ActionBtnTextOnStart();
  ShowToolProgressView();
  const Ref<CharacterHeadControls> head = GameConst.CurrentCharacter->m_HeadControls;
  head->Init();
  head->BringHeadBack(1, 1);
  m_SalonGameplayFloorView->ActivateFloor();
}

Routine GameplayController::LoadFirstTool() {
  m_GameplayView->m_choiceSelectionView->Hide();
  EventsManager.DoFireShowNailRequirementIconEvent(false);
  SetStepIndex(0);
  co_await Seconds(kFirstStepDelay);

  if (m_LevelData->m_Tools.empty()) {
    // There is no step to close, so a later ShowNextTool must have no effect.
    isToolComplete = true;
    FinishSteps();
  } else {
    ShowTool(RunningStep());
  }
  GameManager::Instance()->SetHeartBarState(true);
}

void GameplayController::ShowTool(ToolType toolType) { Start(Present(toolType)); }

Routine GameplayController::Present(ToolType toolType) {
  const Ref<AbstractProcedure> procedure = FindProcedureObject(toolType);
  while (!procedure->IsReadyToPresent()) co_await NextFrame();

  // Stays true while the next procedure gets ready, so ShowNextTool still ignores requests between
  // steps.
  isToolComplete = false;
  timeToCompleteTool = Time.Now();
  m_Camera->SetCameraForTool(toolType);
  m_GameplayView->ShowTool(toolType);
  EnableGuide(toolType);
  // ShowNextTool removes this handler again; without that, a procedure used for two steps would
  // report its completion twice.
  procedure->OnProcedureCompleted().Add(this, &GameplayController::OnProcdureCompleted);
  m_CurrentProcedure = procedure;
  AnimateTool(procedure->CurrentTool());
  procedure->OnToolStatusChanged(true);
  procedure->Owner()->SetActive(true);

  SettingsStore::SetInt(fmt::format("ToolUnlocked{}", IndexOf(toolType)), 1);
  if (GameConst.SkinUnlockEnabled) OnToolBegin.Raise(toolType);
  EventsManager.OnToolSwitched.Raise(procedure);
  FrameTool(procedure);
}

void GameplayController::FrameTool(Ref<AbstractProcedure> procedure) {
  const ViewTransformEventData answer = EventsManager.DoFireGetToolViewTransformDataEvent(procedure->m_ToolType);
  const Ref<ToolViewTransformData> view = answer.ViewTransform.As<ToolViewTransformData>();
  // Without an answer of this kind, the framing is left to SetCameraForTool.
  if (!view) return;
  view->CameraToolControls = procedure->GetCameraControls();
  EventsManager.DoFireSetCameraViewTransformEvent(answer);
}

void GameplayController::AnimateTool(Ref<AbstractTool> toolObject) {
  tween::KillAndComplete(toolObject);
  toolObject->Owner()->SetActive(true);
  SoundsController::PlaySound(SoundType::ToolIn);
  tween::Move(toolObject->m_Tool, toolObject->m_StartPoint->Position(), kFlyInSeconds).OnComplete([toolObject] {
    // Set on arrival, 0.2 seconds later, not at the start of the flight.
    toolObject->isAllSet = true;
  });
}

void GameplayController::HideTool(Ref<AbstractTool> toolObject) {
  tween::KillAndComplete(toolObject);
  // The start position is read before the flight, and the tool is put back there once it has risen
  // 10 units.
  const Vec3 start = toolObject->m_StartPoint->Position();
  tween::MoveY(toolObject->m_Tool, start.y + kFlyOutHeight, kFlyOutSeconds).Ease(Ease::Linear);
  tween::DelayedCall(this, kFlyOutSeconds, [toolObject, start] {
    toolObject->m_Tool->SetPosition(start);
    // The fish basin stays visible for the ending, which hides it in its own time.
    if (toolObject->m_ToolType != ToolType::Tool29_FishPedicure) toolObject->Owner()->SetActive(false);
    toolObject->OnToolStatusChanged(false);
  });
}

void GameplayController::HideAllTools() {
  m_GameplayView->HideAllTools();
  for (const Ref<AbstractProcedure>& procedure : m_GameplayWorldRefs->m_Tools) {
    if (procedure) procedure->Owner()->SetActive(false);
  }
}

void GameplayController::OnProcdureCompleted() {
  const Ref<GameManager> game = GameManager::Instance();
  const std::string& name = m_CurrentProcedure->Owner()->Name();
  AnalyticsManager::LogProcedureCompleteEvent(name);
  if (GameConst.EnableIntersBetweenTools && !game->isVIPLevel) game->ShowInteretitialAds(name);
  ShowNextTool();
}

void GameplayController::ShowNextTool() {
  // A second press or completion during the 1.5 seconds between steps ends here.
  if (isToolComplete || !m_CurrentProcedure) return;
  isToolComplete = true;
  m_CurrentProcedure->OnProcedureCompleted().RemoveAll(this);

  // Read before the index advances, because the log and the celebration below concern the step
  // just closed.
  const ToolType finished = RunningStep();
  EventsManager.DoFireShowNailRequirementIconEvent(false);
  if (finished == ToolType::Tool13_DisinfectantSpray || finished == ToolType::Tool4_WaxStrip) {
    m_SalonGameplayFloorView->HideInnerFloor();
  }
  AnalyticsManager::LogTimeToCompleteLevelEvent(std::string{ToString(finished)},
                                                static_cast<float>(Time.Now() - timeToCompleteTool));
  HideRequirementDialog();
  ShowNextToolProgressView();
  HidePierceMarker();
  DisableNextButton();
  CelebrateStep(finished);
  // CurrentTool() still gives the finished tool, since Present has not yet replaced the procedure.
  HideTool(CurrentTool());

  SetStepIndex(currentToolIndex + 1);
  if (currentToolIndex < std::ssize(m_LevelData->m_Tools)) {
    DecodeStepPicturesAhead(RunningStep());
    // The index is read when the call fires. The old tool needs 0.5 of these 1.5 seconds to fly
    // out, so its exit ends before the next one comes.
    tween::DelayedCall(this, kSecondsBetweenSteps, [this] { ShowTool(RunningStep()); });
  } else {
    FinishSteps();
  }
}

void GameplayController::CelebrateStep(ToolType finished) {
  HapticsController.HeavyHapticImpact();
  // A polished nail that still awaits its stencil gets its confetti at the brush, not across the screen.
  const bool stencilFollows =
      finished == ToolType::Tool23_NailPolish && m_LevelData->HasTool(ToolType::Tool24_NailStencil);
  PlayConfetti(stencilFollows ? CurrentTool()->m_Tool->Position() : Vec3{0});
  SoundsController::PlaySound(SoundType::ToolComplete);
}

void GameplayController::FinishSteps() {
  EventsManager.DoFireUpdateToolBlurStateEvent(false);
  GameConst.CurrentCharacter->modelRefs->m_characterAnimator->SetEnabled(true);
  Start(HandleAllToolsCompleted());
  // After the last step the index is one past the end; at 0, RunningStep() works again unless the
  // level has no steps.
  SetStepIndex(0);
  GameManager::Instance()->isCharacterOnChair = false;
}

}  // namespace salon
