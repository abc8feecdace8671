/*
 * Lets the player squeeze cream over the face with the inherited painter and then peel the sheet
 * off. Each step picks the phase: painting until the face is covered, peeling until the sheet has
 * come off, and nothing after that. `OnCovered` is the hand-over between the two, and `PeelOff`
 * reports the tool as completed.
 */
#include "tools/care/face_mask.h"

#include "character/character_controls.h"
#include "character/character_head_controls.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/input/input.h"
#include "foundation/analytics_manager.h"
#include "foundation/sounds_controller.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/gameplay_controller.h"

namespace salon {
namespace {

constexpr char kPimplesDetail[] = "_PimplesDetail";

}  // namespace

void FaceMask::LoadLevel(const LevelData& level) {
  if (!m_IsToolInUse) {
    Gameplay()->FindFaceMaskMaterial()->SetTexture("_Pimples", nullptr);
    return;
  }
  const EyebrowLevelsRefs& art = *m_EyebrowLevelsRefs;
  const bool vip = GameManager::Instance()->isVIPLevel;
  const std::vector<TexturePtr>& creams = vip ? art.VIPFaceMasks : art.FaceMasks;
  // The level counts designs from 1, and numbers out of range are pulled in: with five creams, 0
  // gives index 0 and 9 gives index 4. The list must not be empty, and the label list needs an
  // entry at the same index.
  const int design = std::clamp<int>(level.facemask, 1, creams.size()) - 1;

  LaySheet(level, creams.at(design));
  _makeupMaterial->SetFloat(kPimplesDetail, 1);
  creamMaterial->SetTexture(creams.at(design));
  const TexturePtr& label = (vip ? art.VIPFaceMaskTubeTextures : art.FaceMaskTubeTextures).at(design);
  for (const MaterialPtr& material : ToolMaterials) material->SetTexture(label);
  isPeelOffFaceMaskCompleted = false;
}

void FaceMask::OnToolStatusChanged(bool status) {
  constexpr float kTurnSeconds = 0.3f;
  FacePainter::OnToolStatusChanged(status);
  m_ClosedTube->SetActive(true);
  m_OpenTube->SetActive(false);
  Customer()->m_HeadControls->TurnGlasses(!status);
  if (status) {
    Customer()->ResetTransform(kTurnSeconds);
  } else {
    SoundsController::MaskPeelOffCompleted();
  }
}

void FaceMask::OnStep() {
  if (!IsCovered()) {
    // A new press starts the trail at the tube; otherwise the cream's end would first be drawn
    // towards the place of the last stroke.
    if (Input.Pressed()) lastToolPos = m_Tool->Position();
    FacePainter::OnStep();
  } else if (!isPeelOffFaceMaskCompleted) {
    PeelStep();
  }
}

void FaceMask::MoveBrush() {
  constexpr float kTrailRate = 20;
  // Worked out before the tool moves and set afterwards, so the move cannot wipe out the lag. A
  // frame of 0.02 seconds covers 20 * 0.02 = 0.4 of the way.
  const Vec3 cream_end = Lerp(creamBone->Position(), lastToolPos, kTrailRate * Time.Delta());
  FacePainter::MoveBrush();
  creamBone->SetPosition(cream_end);
  lastToolPos = m_Tool->Position();
}

void FaceMask::OpenTube() {
  FacePainter::OpenTube();
  creamObject->SetActive(true);
  m_ClosedTube->SetActive(false);
  m_OpenTube->SetActive(true);
}

void FaceMask::RemoveCreamTube() {
  FacePainter::RemoveCreamTube();
  creamObject->SetActive(false);
  creamBone->SetLocalPosition(Vec3{0});
}

void FaceMask::OnCovered() {
  // The hint appears on each covered mask until one has been peeled off, which `PeelOff` records.
  if (!IsFaceMaskTutorialCompleted()) PlayHandAnimation();
  m_Tool->SetActive(false);
  tween::MoveLocalX(m_Tool, 0, 0.2f);
  PlayFaceMaskDryEffect();
  _makeupMaterial->SetFloat(kPimplesDetail, 0);
}

void FaceMask::PeelStep() {
  switch (m_Finger.Step(m_Peel)) {
    case PeelingFinger::Result::Grabbed:
      m_Peel.Bend()->SetEnabled(true);
      return SoundsController::OnMaskPeelOffStart();
    case PeelingFinger::Result::Released:
      m_Peel.Bend()->SetEnabled(false);
      return SoundsController::OnMaskPeelOffPause();
    case PeelingFinger::Result::CameOff:
      return PeelOff();
    case PeelingFinger::Result::Nothing:
      return;
  }
}

void FaceMask::PeelOff() {
  constexpr float kGoneOffset = -0.13f;
  constexpr float kCurlSeconds = 0.5f;
  SetFaceMaskTutorialCompleted();
  // From here `OnStep` no longer calls `PeelStep`, so the finger cannot disturb the sheet while it
  // rolls away.
  isPeelOffFaceMaskCompleted = true;
  // The step is switched off as this ends, which hides the sheet and stops the sound.
  m_Peel.Roll(m_Peel.style.done, kGoneOffset, kCurlSeconds);
  Customer()->PlayFaceMaskCompletionEffect();
  OnToolCompleted.Raise();
  AnalyticsManager::LogToolCompleteEvent("facemask");
}

}  // namespace salon
