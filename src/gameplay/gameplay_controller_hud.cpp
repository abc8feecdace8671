// The HUD's buttons, and what the tools ask of the HUD.

#include "character/character_blackheads.h"
#include "character/character_eyebrow.h"
#include "core/game_const.h"
#include "core/level_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/haptics_controller.h"
#include "gameplay/abstract_procedure.h"
#include "gameplay/abstract_tool.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/gameplay_view.h"
#include "gameplay/hud/tool_progress_view.h"
#include "gameplay/particle_controller.h"

namespace salon {

// Turns button presses into changes of step and passes the tools' requests on to the views. Both
// ways of advancing go through ShowNextTool, which ignores a step that is already complete. A
// reset stays within the running step: it calms the anger, moves the tool back if the tool wants
// that, and lets ResetView restore what the tool worked on. The short methods towards the end
// forward to the progress view, the particles or the camera.
void GameplayController::OnNextButtonClicked() {
  if (currentToolIndex == 0 && eyebrow) eyebrow->StopAnimating();
  ShowNextTool();
  // ShowNextTool disables the button too, but not when it returns early.
  DisableNextButton();
}

void GameplayController::SetNextTool() {
  ShowNextTool();
  HapticsController.HeavyHapticImpact();
}

void GameplayController::ResetButtonClicked() {
  constexpr float kReturnSeconds = 1;
  const Ref<AbstractTool> tool = CurrentTool();
  // A finished step must not be reset, because its tool is on the way out and the index may
  // already point to the next step.
  if (isToolComplete || !tool || tool->IsFlyingAway()) return;

  m_GameplayView->AngerFiller->fill = AngarMeter = kCalmAnger;
  if (tool->ReturnsToStartOnReset()) {
    tween::Move(tool->m_Tool, tool->m_StartPoint->Position(), kReturnSeconds).Ease(Ease::InBounce);
  }
  ResetView(RunningStep());
  HapticsController.HeavyHapticImpact();
}

void GameplayController::ResetView(ToolType toolType) {
  if (toolType == ToolType::Tool5_BlackHeadsTweezer && blackheads) blackheads->ResetBlackhead();
  // LoadEyebrow builds the brows anew, so strays are drawn at random again and may differ in
  // number.
  if (toolType == ToolType::Tool0_Trimmer && eyebrow) LoadEyebrow();
  if (m_CurrentProcedure) m_CurrentProcedure->ResetTool();
  m_GameplayView->SetToolProgress(0, toolType);
}

void GameplayController::RetryClicked() {
  ResetButtonClicked();
  // The dialogue closes even if the reset was ignored.
  m_GameplayView->HideRetryDialogue();
}

void GameplayController::ToolMenuButtonClicked(int type, int index) {
  if (GameConst.DiyMakeUpEnabled && m_CurrentProcedure && m_CurrentProcedure->m_ToolType == ToolType::Tool1_EyeMakeup) {
    CurrentTool()->OnToolMenuChoice(type, index);
  }
}

void GameplayController::EnableNextButton() { m_GameplayView->EnableNextButton(); }

void GameplayController::DisableNextButton() { m_GameplayView->DisableNextButton(); }

void GameplayController::ActionBtnTextOnStart() {
  m_GameplayView->m_NextButtonText->text = fmt::format("Tool # {}", currentToolIndex);
}

void GameplayController::setToolsUI() {
  const std::vector<ToolType>& steps = m_LevelData->m_Tools;
  // -1 means that no step follows. With three steps, index 1 gives steps[2], while index 2 fails
  // the test 3 < 3 and gives -1.
  const int next = currentToolIndex + 1 < std::ssize(steps) ? static_cast<int>(steps[currentToolIndex + 1]) : -1;
  // RunningStep() throws for an index outside the list, so a level without steps must not get
  // here.
  m_GameplayView->SetToolUI(static_cast<int>(RunningStep()), next);
}

void GameplayController::ShowLevelFail() { m_GameplayView->ShowRetryDialogue(); }

void GameplayController::ShowToolProgressView() { m_toolProgressView->Show(); }

void GameplayController::HideToolProgressView() { m_toolProgressView->Hide(); }

void GameplayController::ShowNextToolProgressView() { m_toolProgressView->SetNextToolActive(); }

void GameplayController::ShowNextToolProgressView(ToolTypeUI toolTypeUI) {
  m_toolProgressView->SetNextToolActive(toolTypeUI);
}

void GameplayController::ShowPierceMarker(PiercingPlacement piercingPlacement) {
  m_toolProgressView->ShowPiercingRef(piercingPlacement);
}

void GameplayController::HidePierceMarker() { m_toolProgressView->HidePiercingRef(); }

void GameplayController::ShowEaringDialog(PiercingPlacement piercingPlacement, const EaringDataNew& earing) {
  m_toolProgressView->ShowPiercingEarringDialog(piercingPlacement, earing);
}

void GameplayController::PlayConfetti(Vec3 pos) { m_ParticleController->PlayConfetti(pos); }

void GameplayController::Shake(float strength) { m_Camera->Shake(strength); }

}  // namespace salon
