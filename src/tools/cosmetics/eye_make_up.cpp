/*
 * Lets the brush uncover a level's eye shadow, which the face's material reads from the rig's
 * target. LoadLevel chooses the design and starts it over, and switching the tool on binds it
 * again and takes a first measurement. Later readings arrive in OnProgressUpdateRecieved, which
 * first opens the way to the next tool and then completes both sides at once.
 */
#include "tools/cosmetics/eye_make_up.h"

#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/analytics_manager.h"
#include "foundation/shader_property.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/gameplay_controller.h"
#include "tools/cosmetics/designs.h"
#include "tools/cosmetics/face_guide.h"
#include "tools/painting/tool_handling.h"

namespace salon {

void EyeMakeUp::Initialize() {
  MakeUpBrush::Initialize();
  ParkOffScreen(m_Tool);
}

void EyeMakeUp::LoadLevel(const LevelData& level) {
  // A level without this tool leaves the rig and the face's slots alone.
  if (!m_IsToolInUse) return;
  const EyebrowLevelsRefs& art = *m_EyebrowLevelsRefs;
  StartOver(DesignNumber(GameManager::Instance()->isVIPLevel ? art.VIPEyeMakeUps : art.EyeMakeUps, level.eyeMakeup));
  BindDesign();
}

void EyeMakeUp::BindDesign() const {
  m_MakeUpMaterial->SetTexture(ShaderProperty::Details1Texture, Rig().Target());
  BindMask();
}

void EyeMakeUp::OnToolStatusChanged(bool status) {
  constexpr float kShift = 0.5f;
  MakeUpBrush::OnToolStatusChanged(status);
  if (!status) return;
  // The remover has had the same slots until now.
  BindDesign();
  m_brushModel->SetLocalRotation(kNoRotation);
  Rig().Measure();
  PresentEye(kShift);
}

void EyeMakeUp::OnEnable() { ShowFaceGuide(m_FaceGuide, Rig().Target()); }

void EyeMakeUp::OnDisable() {
  MakeUpBrush::OnDisable();
  HideFaceGuide(m_FaceGuide);
}

void EyeMakeUp::MoveBrush() {
  FollowDrag();
  LeanBrush(-kForward, 3);
  TurnFromCamera(m_Tool);
}

void EyeMakeUp::TakeReading() {
  // The dust is optional, but the reading has to be taken either way.
  if (makeupDustParticle) makeupDustParticle->Play();
  MakeUpBrush::TakeReading();
}

// Half of a design is a sheer glow that nobody needs to paint, so the coverage counts double.
void EyeMakeUp::OnProgressUpdateRecieved(float coverage) {
  const bool isVip = GameManager::Instance()->isVIPLevel;
  // These limits apply to the doubled value. Normally a coverage of 0.4 enables the button and
  // 0.425 completes the tool; on a VIP level 0.375 and 0.4 are enough.
  const float enough = isVip ? 0.75f : 0.8f;
  const float complete = isVip ? 0.8f : 0.85f;
  currentProgress = 2 * coverage;
  if (currentProgress >= enough) Gameplay()->EnableNextButton();
  // Both limits are tested in turn, so one large reading can enable the button and complete the
  // tool together.
  if (currentProgress < complete) return;

  Finish();
  CompleteBothSides();
  UnbindMask();
  HideFaceGuide(m_FaceGuide);
  OnToolCompleted.Raise();
  AnalyticsManager::LogToolCompleteEvent("eye_makeup", false);
}

}  // namespace salon
