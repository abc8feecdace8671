#include "tools/cosmetics/eye_liner.h"

#include "core/level_data.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/hud/gameplay_view.h"
#include "tools/cosmetics/designs.h"

namespace salon {

void EyeLiner::LoadLevel(const LevelData& level) {
  if (!m_IsToolInUse) return;
  for (const Ref<Node>& mask : masksPerSide) mask->SetActive(false);
  m_OutlileTexture = DesignNumber(m_EyebrowLevelsRefs->EyeLinerMasks, level.eyeLiner);
  m_MakeUpMaterial->SetTexture(kOutlineSlot, nullptr);
  StartOver(DesignNumber(m_EyebrowLevelsRefs->EyeLiners, level.eyeLiner));
  BindDesign();
}

void EyeLiner::BindDesign() const {
  m_MakeUpMaterial->SetTexture("_Details2Texture2", Rig().Target());
  m_HeadOverlayMaterial->SetTexture("_EyeLiner", Rig().Target());
  BindMask();
}

void EyeLiner::OnEyeLinerChanged(int index) {
  // The wheel stays on the screen, and may still be turning, when the line is finished.
  if (!TakesTouches()) return;
  StartOver(m_EyebrowLevelsRefs->EyeLiners.at(index));
  BindDesign();
}

void EyeLiner::OnToolStatusChanged(bool status) {
  constexpr float kShift = 0.6f;
  constexpr Color kGhost{1, 1, 1, 80 / 255.0f};
  EyeMakeUp::OnToolStatusChanged(status);
  m_MakeUpMaterial->SetTexture(kOutlineSlot, status ? m_OutlileTexture : nullptr);
  m_HeadOverlayObject->SetActive(status);
  if (status) {
    WearOwnedSkin();
    PresentEye(kShift);
    m_HeadOverlayMaterial->SetFloat("_Step", 1).SetColor(kGhost);
    ArmNextStep({this, [this] { StepCompleted(true); }});
  } else {
    ArmNextStep({});
  }
  EventsManager.OnEyelinerTool.Raise(status);
}

void EyeLiner::OnProgressUpdateRecieved(float coverage) {
  constexpr float kEnough = 0.85f;
  constexpr float kComplete = 0.95f;
  currentProgress = coverage;
  if (coverage >= kEnough) Hud()->MoveToNextStep(true);
  if (coverage < kComplete) return;
  StepCompleted(false);
  // Only the eye in view is measured.
  if (CompleteSide(0)) masksPerSide[0]->SetActive(true);
}

void EyeLiner::StepCompleted(bool autoComplete) {
  // The button's click arrives a moment after the tap, by when a reading may have finished the line.
  if (!TakesTouches()) return;
  Finish();
  ArmNextStep({});
  UnbindMask();
  m_HeadOverlayObject->SetActive(false);
  OnToolCompleted.Raise();
  AnalyticsManager::LogToolCompleteEvent("eye_liner", autoComplete);
}

}  // namespace salon
