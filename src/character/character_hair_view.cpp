/*
 * Turns stage progress into texture tiling, colour and alpha on the hair materials. Every stage
 * writes through SetLength and UpdateColor, which also store the latest values for later stages to
 * build on. The stored transplant and cutting progress act as gates: cutting waits for a full
 * transplant, and styling changes the growing hair only after a full cut.
 */
#include "character/character_hair_view.h"

#include "engine/particles/particle_system.h"

namespace salon {

void CharacterHairView::SetTransplantProgress(float progress, bool silentUpdate) {
  constexpr float kSpurtSeconds = 0.1f;
  const auto grow = [this](float grown) { SetLength(Lerp(m_HairLengthRange.x, m_HairLengthRange.y, grown)); };
  if (silentUpdate) {
    grow(progress);
  } else {
    // The spurt past the target shrinks as the scalp fills: 0.06 at the start, about 0.03 halfway
    // and almost nothing at the end.
    const float overshoot = Lerp(0.06f, 0.00001f, progress);
    transplantSequence.Kill();
    transplantSequence =
        tween::NewSequence(this)
            .Append(tween::Value(this, m_TransplantProgress, progress + overshoot, kSpurtSeconds, grow))
            .Append(tween::Value(this, m_TransplantProgress, progress, kSpurtSeconds, grow));
  }
  // Updated last, because the tweens above are given the old progress as their start.
  m_TransplantProgress = progress;
  UpdateColor(progress > 0 ? 1 : m_InitialAlpha);
}

void CharacterHairView::SetCuttingProgress(float progress, bool silentUpdate) {
  if (m_TransplantProgress < 1) return;
  if (!silentUpdate) EmitHairParticle(1);
  m_CuttingProgress = progress;
  // With the default values the tiling goes from 2 to 2.5, so half a cut gives 2.25.
  SetLength(Lerp(m_HairLengthRange.y, m_HairCutLength, progress));
}

void CharacterHairView::SetHairColor(float progress, bool) {
  const bool bleaching = m_DyeProgress <= 0.5f;
  m_HairColor = bleaching ? Lerp(m_StartColor, m_BleachColor, progress) : Lerp(m_BleachColor, m_FinalColor, progress);
  m_DyeProgress = progress;
  // The colour blend has mixed the alphas as well; this puts the present alpha back.
  UpdateColor(m_AlphaColor);
}

void CharacterHairView::SetStyleProgress(float progress, bool silentUpdate) {
  constexpr float kStyledTiling = 8;
  constexpr float kStyledCutoff = 0.65f;
  if (m_CuttingProgress >= 1) {
    // The growing hair fades out as the styled hair's cutoff falls from 1 to 0.65.
    UpdateColor(1 - progress);
    SetLength(Lerp(m_HairLengthRange.y, kStyledTiling, progress));
  }
  m_FinalMaterial->SetFloat("_AlphaCutoff", Lerp(1.0f, kStyledCutoff, progress));
  if (!silentUpdate) EmitHairParticle(1);
}

void CharacterHairView::EmitHairParticle(int cellAddMultiplier) {
  // A multiplier of 1 emits 3 particles, 10 emits 8, and any other value emits 30.
  m_HairParticle->Emit(cellAddMultiplier == 1 ? 3 : cellAddMultiplier == 10 ? 8 : 30);
}

void CharacterHairView::SetLength(float tiling) {
  m_RawForm.y = tiling;
  m_RawMaterial->SetTextureTiling("_MainTex", m_RawForm);
}

// Keeps `m_AlphaColor` equal to the colour's alpha, which SetHairColor relies on, and tints the
// clippings to match the hair.
void CharacterHairView::UpdateColor(float alpha) {
  m_HairColor.a = m_AlphaColor = alpha;
  m_RawMaterial->SetColor(m_HairColor);
  m_ParticleMaterial->SetColor("_TintColor", m_HairColor);
}

}  // namespace salon
