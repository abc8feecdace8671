/*
 * Removes smeared make-up by rubbing it out of the rig's mask. LoadLevel dyes the first texture of
 * the design in the level's smudge colour and uses it as the smear. Coverage falls as the player
 * wipes, so progress is the share of the first non-zero reading that has gone. Stamps drive the
 * dust, the sound and the soiling of the pad, and StepCompleted either repeats the smear for the
 * next layer or ends the tool at the end of the frame.
 */
#include "tools/cosmetics/eye_makeup_remover.h"

#include "character/character_controls.h"
#include "character/emoticon_controller.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/analytics_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/hud/gameplay_view.h"
#include "tools/cosmetics/designs.h"

namespace salon {

void EyeMakeupRemover::Initialize() {
  LayeredMakeUp::Initialize();
  // The effects hang on the stamps and not on the touch, so holding the pad without stamping sets
  // off none of them.
  Rig().OnStamp.Add(this, [this](Ref<SpriteRenderer>) { OnWipe(); });
}

void EyeMakeupRemover::LoadLevel(const LevelData& level) {
  if (!m_IsToolInUse) return;
  const EyeMakeupCleanerData& design = DesignNumber(m_EyebrowLevelsRefs->CleaningData, level.Cleaning);
  m_DefaultUVTextureList = design.m_TexturesSplitted;
  m_SolidTextureList = design.m_Filled;
  m_MakeUpParticlesColorList = design.m_ParticleColors;
  m_CurrentMakeupTexIndex = 0;
  // Recolored uses only the red, green and blue of this colour. The full alpha counts for the
  // pad's tint, which OnWipe mixes towards it.
  _dirtColor = WithAlpha(level.smudgeColor, 1);
  // The next non-zero reading becomes the new starting amount, as the last level's would give a
  // wrong share.
  _perceivedProgress.reset();
  TakeSkin(Customer()->GetCurrentSkinVariantTexture());
  BeginLayer(Recolored(*m_DefaultUVTextureList.at(0), _dirtColor));
  UnbindMask();
}

void EyeMakeupRemover::ResetTool() {
  LayeredMakeUp::ResetTool();
  if (!m_IsToolInUse) return;
  _tipMaterial->SetColor(_originalColor);
  if (IsRunning()) MarkReversedAfter(2);
}

void EyeMakeupRemover::OnToolStatusChanged(bool status) {
  LayeredMakeUp::OnToolStatusChanged(status);
  if (!status) return;
  // The smear needs no hint.
  m_CanShowHint = false;
  BindMask();
  MarkReversedAfter(0.5f);
  if (!isReversed) Rig().Measure();
}

void EyeMakeupRemover::MarkReversedAfter(float seconds) {
  if (!isReversed) return;
  // A newer call replaces one that is still waiting, so a reset soon after the start shows the
  // overlay once, after the later delay.
  m_Reversal.Kill();
  m_Reversal = tween::DelayedCall(this, seconds, [this] {
    // The smear is copied when the delay ends. Its alpha is kept, so the white overlay has the
    // same shape.
    _skin->OwnMaterial()->SetTexture(Recolored(*Rig().Target(), kWhite));
    _skin->Owner()->SetActive(true);
  });
}

void EyeMakeupRemover::SetModelScale(float scale) { m_brushModel->Scaled(scale)->SetLocalRotation(kNoRotation); }

void EyeMakeupRemover::MoveBrush() {
  MoveOverSurface();
  m_GoldenTrailParticle->SetActive(GameManager::Instance()->isVIPLevel);
}

void EyeMakeupRemover::OnUpdate() {
  if (Input.Released()) m_GoldenTrailParticle->SetActive(false);
}

void EyeMakeupRemover::Stroke() {
  // A stroke that misses the face ends the dust, and the next stamp starts it again through
  // OnWipe.
  if (m_Stroke.Advance() == StrokeResult::Missed) makeupDustParticle->Stop();
}

void EyeMakeupRemover::OnWipe() {
  makeupDustParticle->Play();
  // Each stamp goes a small part of the remaining way, 1/60 at 60 frames a second, so the pad
  // soils gradually. ResetTool gives it back its clean colour.
  _tipMaterial->SetColor(Lerp(_tipMaterial->GetColor(), _dirtColor, Time.Delta()));
  // Stamps follow each other quickly, and starting the clip at each one would cut it off again and
  // again.
  if (!_audioSource->IsPlaying() && SoundsController::SoundEffectsState()) {
    _audioSource->Play();
    Trace("sound", _audioSource->clip->Name());
  }
  HapticsController.LowHapticImpact();
  Gameplay()->m_GameplayWorldRefs->emoticonController->ShowEmoticon(FaceType::Cool, m_Tool->Position() + kUp * 0.25f,
                                                                    0.075f, 0.5f, 0.4f);
}

void EyeMakeupRemover::OnProgressUpdateRecieved(float coverage) {
  constexpr float kEnough = 0.5f;
  constexpr float kComplete = 0.6f;
  // A reading of 0 can't serve as the starting amount, as it would be divided by below. The first
  // one above 0 is stored and counts as no progress yet.
  if (!_perceivedProgress) {
    if (coverage > 0) _perceivedProgress = coverage;
    return;
  }
  // If the first reading was 0.4, then 0.2 gives 0.5, which is not yet enough, and 0.15 gives
  // 0.625, which completes the step.
  currentProgress = 1 - coverage / *_perceivedProgress;
  if (currentProgress > kEnough) Hud()->MoveToNextStep(true);
  if (currentProgress > kComplete) StepCompleted(false);
}

void EyeMakeupRemover::StepCompleted(bool autoComplete) {
  Hud()->MoveToNextStep(false);
  // A delayed call that is still waiting would switch the overlay on again after it is hidden
  // here.
  m_Reversal.Kill();
  _skin->Owner()->SetActive(false);
  m_Tool->SetActive(false);
  if (IsLastLayer()) {
    Finish();
    Start(CompleteAtEndOfFrame());
    AnalyticsManager::LogToolCompleteEvent("eye_makeup_cleanser", autoComplete);
    return;
  }
  SoundsController::PlaySound(SoundType::ToolComplete);
  // Every layer is the first one's smear again.
  AdvanceLayer(Rig().Target());
}

Routine EyeMakeupRemover::CompleteAtEndOfFrame() {
  // The listeners hear of the completion only after the frame's other work, including the reading
  // that led here, is over.
  co_await EndOfFrame();
  OnToolCompleted.Raise();
}

}  // namespace salon
