/*
 * Runs a step in which rubbing reveals one layer of the nail through another. `LoadLevel` shows
 * the bare nail, clears the mask and asks the subclass for its layers; `LayersReady` then allows
 * the tool to be switched on. Strokes bring hearts and smiles, and the first progress reading at
 * the threshold completes the step.
 */
#include "tools/nails/reveal_tool.h"

#include "character/character_nail_refs.h"
#include "core/level_data.h"
#include "foundation/analytics_manager.h"
#include "foundation/haptics_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/gameplay_view.h"

namespace salon {

void RevealTool::LoadLevel(const LevelData& /*level*/) {
  if (!m_IsToolInUse) return;
  isAllSet = m_IsToolReady = ToolCompleted = false;
  if (m_ToolSkin) InstantiateDefaultSkin();
  Gameplay()->AddHeartCollector(1);
  LoadBareNail([this](TexturePtr bare) {
    ShowBareNail(std::move(bare));
    Nails()->SetupNails(Level().nailType, m_ToolType);
    ClearMakeUp();
    _expressionTimePassed = 0;
    ResetHeartsTime();
    // This comes last because a subclass may call `LayersReady` at once, and the nail and the mask
    // must be set up by then.
    LoadLayers();
  });
}

void RevealTool::ResetTool() {
  if (m_IsToolInUse && m_IsToolReady && !ToolCompleted) ClearMakeUp();
}

void RevealTool::OnToolStatusChanged(bool status) {
  // The flag waits for asynchronous loads, so callers must not switch the tool in either direction
  // before they end.
  if (!isAllSet) throw Fault{"Tool Not ready"};
  if (!status) return EndPainting();
  TweenToStartPoint();
  BeginPainting({this, [this] { StepCompleted(true); }});
  OpenTray();
  m_Stroke.rig->Measure();
}

void RevealTool::MoveBrush() {
  constexpr float kSecondsBetweenSmiles = 2;
  SmileEvery(kSecondsBetweenSmiles);
  FollowDrag();
  UpdateToolBlendshapesOnMove();
}

void RevealTool::OnProgressUpdateRecieved(float progress) {
  // A single reading decides, with no earlier coverage added: at the default threshold, 0.84 goes
  // on and 0.86 completes.
  if (progress >= ToolProgressValue) StepCompleted(true);
  currentProgress = progress;
}

void RevealTool::StepCompleted(bool autoComplete) {
  DisableChoiceMenu();
  Hud()->MoveToNextStep(false);
  m_NailPolishMaterial->SetTexture(ShaderProperty::Mask1, nullptr);
  ToolCompleteAndMove();
  AnalyticsManager::LogToolCompleteEvent(std::string{ToString(m_ToolType)}, autoComplete);
  EndStroke();
  HapticsController.SoftImpact();
}

}  // namespace salon
