/*
 * Moves a hand-held tool after the finger and gives its subclasses shared services such as
 * parking, skin loading, emoticons and the completion report. Drags wait in `m_DragMovement`; on
 * each physics step with a held finger, `FollowFinger` takes a share of them through `TakeStep`,
 * limits the target and eases the tool towards it. Enabling the tool drops any drag left over from
 * before.
 */
#include "tools/care/hand_tool.h"

#include "character/character_controls.h"
#include "character/character_eyes_controls.h"
#include "character/emoticon_controller.h"
#include "character/optional_parts.h"
#include "core/game_manager.h"
#include "engine/input/input.h"
#include "foundation/analytics_manager.h"
#include "gameplay/drag_box.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "meta/tool_skin_view.h"
#include "tools/painting/tool_handling.h"

namespace salon {

void HandTool::OnTapHoldEnd() {
  holdingTap = false;
  SetShown(m_GoldenTrailParticle, false);
}

void HandTool::OnEnable() {
  // The qualified call skips overrides, so enabling runs just these two lines and not, say, a
  // trimmer's return to its start.
  HandTool::OnTapHoldEnd();
  m_DragMovement = Vec3{0};
  if (m_ToolModel) m_ToolModel->LookAt(m_LookTarget->Position(), -kForward);
}

Vec3 HandTool::TakeStep() {
  constexpr float kHoldBack = 0.33f;
  return TakeDragStep(m_DragMovement, kHoldBack);
}

void HandTool::FollowFinger(float tiltRate) {
  constexpr float kEaseRate = 10;
  constexpr float kTurnRate = 6;
  if (Input.Held()) {
    const Vec3 position = m_Tool->Position();
    // The tool eases to its target instead of jumping. With a step of 0.02 s the factor is 10 *
    // 0.02 = 0.2, a fifth of the way.
    m_Tool->SetPosition(Lerp(position, LimitPosition(position + TakeStep()), kEaseRate * Time.Delta()));
    if (GameManager::Instance()->isVIPLevel) SetShown(m_GoldenTrailParticle, true);
  }
  // Both turns stay outside the check for a held finger, so the model goes on turning to its
  // target after the finger lifts.
  TurnTowards(m_ToolModel, m_LookTarget->Position(), -kForward, kTurnRate);
  TurnFromCamera(m_Tool, tiltRate);
}

// Only x and y change; the local depth stays as it was.
void HandTool::Park(Vec2 place) { m_Tool->SetLocalPosition({place, m_Tool->LocalPosition().z}); }

void HandTool::LoadSkin() {
  ToolSkinsData& skins = *GameManager::Instance()->m_toolSkinView->toolSkinsDataObject;
  skins.SetToolSkin(ToolUnlockID);
  m_SkinMaterial->SetTexture(skins.getUnlockedSkin(ToolUnlockID));
}

void HandTool::LeaveBrow() const {
  Customer()->m_Eyes->PlayBlinkAnimation();
  if (!IsRunning()) Customer()->ResetRotation();
}

void HandTool::ShowEmoticon(FaceType face, Vec3 position) {
  constexpr float kScale = 0.05f;
  constexpr float kBeatSeconds = 0.2f;
  Gameplay()->m_GameplayWorldRefs->emoticonController->ShowEmoticon(face, position, kScale, kBeatSeconds, kBeatSeconds);
}

void HandTool::Complete(std::string_view name) {
  OnToolCompleted.Raise();
  AnalyticsManager::LogToolCompleteEvent(name);
}

}  // namespace salon
