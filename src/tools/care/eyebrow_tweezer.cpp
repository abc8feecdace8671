/*
 * Runs plucking as a set-up followed by work on every step. Loading and resetting only raise a
 * flag; the next step consumes it, prepares the hairs, slides the tool to its start point and
 * closes the eyes, then hands over to the inherited `Work`. The tool counts as complete once the
 * hair container has no active child.
 */
#include "tools/care/eyebrow_tweezer.h"

#include "character/character_controls.h"
#include "character/character_eyebrow.h"
#include "character/character_eyes_controls.h"
#include "character/optional_parts.h"
#include "foundation/sounds_controller.h"

namespace salon {

void EyebrowTweezer::ResetTool() {
  FaceTweezer::ResetTool();
  // The reset button grows new strays, which cannot be touched yet.
  checkForTwee = true;
}

void EyebrowTweezer::OnToolStatusChanged(bool status) {
  constexpr float kYaw = 15;
  constexpr float kShift = 0.45f;
  constexpr float kTurnSeconds = 0.3f;
  if (!status) return LeaveBrow();
  OpenJaws();
  Customer()->RotatePlayerWithOffset(kYaw, kShift, kTurnSeconds);
  LoadSkin();
  Customer()->m_Eyes->CloseEyes();
}

void EyebrowTweezer::OnStep() {
  if (std::exchange(checkForTwee, false)) CheckForTweezer();
  Work();
}

void EyebrowTweezer::CheckForTweezer() {
  constexpr float kSlideSeconds = 0.2f;
  const Ref<CharacterEyebrow> eyebrow = Customer()->m_Eyebrows;
  SoundsController::StopToolSound(ToolType::Tool0_Trimmer);
  // When there is nothing to prepare, no slide starts and `isAllSet` is not raised here;
  // `UpdateProgress` completes the tool at once if no hair is active.
  if (!PrepareHairs(eyebrow->m_TweezerEyebrowsContainer)) {
    SoundsController::PlaySound(SoundType::ToolComplete);
    return UpdateProgress();
  }
  tween::Move(m_Tool, m_StartPoint->Position(), kSlideSeconds).OnComplete(this, [this] { isAllSet = true; });
  eyebrow->AnimateTweezerEyehair();
  OnToolStatusChanged(true);
}

void EyebrowTweezer::UpdateProgress() {
  if (ActiveChildCount(Customer()->m_Eyebrows->m_TweezerEyebrowsContainer) > 0) return;
  _isToolComplete = true;
  Complete("tweezer_eyebrow");
}

}  // namespace salon
