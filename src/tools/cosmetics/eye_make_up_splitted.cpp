/*
 * Applies eye shadow one layer at a time. LoadLevel takes the outlines, fillings and particle
 * colours from the level's design and begins the first layer. Each reading may then lead to
 * StepCompleted, which bakes the layer into the skin and either moves on to the next outline or
 * finishes the tool.
 */
#include "tools/cosmetics/eye_make_up_splitted.h"

#include "character/character_controls.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "foundation/analytics_manager.h"
#include "foundation/shader_property.h"
#include "foundation/sounds_controller.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/hud/gameplay_view.h"
#include "tools/cosmetics/designs.h"

namespace salon {

void EyeMakeUpSplitted::LoadLevel(const LevelData& level) {
  if (!m_IsToolInUse) return;
  const EyeMakeupSplittedData& design = DesignNumber(m_EyebrowLevelsRefs->EyeMakeupSplitted, level.eyeMakeup);
  m_DefaultUVTextureList = design.m_TexturesSplitted;
  m_SolidTextureList = design.m_Filled;
  m_MakeUpParticlesColorList = design.m_ParticleColors;
  m_CurrentMakeupTexIndex = 0;
  TakeSkin(Customer()->GetCurrentSkinVariantTexture());
  // The design needs at least one outline, since at(0) throws on an empty list.
  BeginLayer(m_DefaultUVTextureList.at(0));
  BindMask();
}

void EyeMakeUpSplitted::OnToolStatusChanged(bool status) {
  LayeredMakeUp::OnToolStatusChanged(status);
  if (!status) return;
  // The outline is this tool's hint.
  m_CanShowHint = false;
  WearOwnedSkin();
  SetBrushShape(-1);
  // The remover has had the same slots until now.
  m_MakeUpMaterial->SetTexture(ShaderProperty::Details1Texture, Rig().Target());
  // Target and mask are bound again before the rig measures.
  BindMask();
  Rig().Measure();
}

void EyeMakeUpSplitted::OnProgressUpdateRecieved(float coverage) {
  constexpr float kEnough = 0.82f;
  constexpr float kComplete = 0.95f;
  currentProgress = coverage;
  // From 0.82 the player may move on by hand; at 0.95 the step completes by itself.
  if (coverage >= kEnough) Hud()->MoveToNextStep(true);
  if (coverage >= kComplete) StepCompleted(false);
}

void EyeMakeUpSplitted::StepCompleted(bool autoComplete) {
  Hud()->MoveToNextStep(false);
  m_Tool->SetActive(false);
  // The finished layer has to be baked and handed to the customer while the rig's target still
  // holds it, because AdvanceLayer below starts the next one.
  BakeLayer();
  Customer()->UpdateFinalMakeupLayer(Rig().Target());
  if (IsLastLayer()) {
    Finish();
    UnbindMask();
    OnToolCompleted.Raise();
    AnalyticsManager::LogToolCompleteEvent("eye_makeup_splitted", autoComplete);
    return;
  }
  SoundsController::PlaySound(SoundType::ToolComplete);
  // The index stays in range because the last layer has returned above. With three outlines,
  // layers 0 and 1 get here and ask for 1 and 2.
  AdvanceLayer(m_DefaultUVTextureList.at(Layer() + 1));
  AnalyticsManager::LogToolCompleteEvent(fmt::format("eye_makeup_splitted_{}", Layer()), false);
  if (GameConst.EnableIntersBetweenTools) GameManager::Instance()->ShowInteretitialAds("eyemakeup_step");
}

}  // namespace salon
