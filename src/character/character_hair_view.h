#pragma once

#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

/// Shows scalp hair through four stages: transplant, cut, colour and style. Each progress runs from 0 to 1. The
/// tiling of the growing hair's texture stands for its length: the more repeats, the shorter.
class CharacterHairView : public Component {
 public:
  Ref<ParticleSystem> m_HairParticle;
  /// Of the growing hair, the styled hair and the clippings.
  MaterialPtr m_RawMaterial;
  MaterialPtr m_FinalMaterial;
  MaterialPtr m_ParticleMaterial;
  Color m_StartColor = kWhite;
  Color m_BleachColor = kWhite;
  Color m_FinalColor = kWhite;
  Color m_HairColor = kWhite;
  float m_AlphaColor = 0;
  /// The hair's alpha before any has been transplanted.
  float m_InitialAlpha = 0;
  Vec2 m_RawForm{1, 15};
  /// The tiling at the start and the end of the transplant, and after the cut.
  Vec2 m_HairLengthRange{100, 2};
  float m_HairCutLength = 2.5f;

  void SetTransplantProgress(float progress, bool silentUpdate);
  /// Only once the transplant is complete.
  void SetCuttingProgress(float progress, bool silentUpdate);
  void SetHairColor(float progress, bool silentUpdate);
  void SetStyleProgress(float progress, bool silentUpdate);
  void EmitHairParticle(int cellAddMultiplier);

 private:
  void SetLength(float tiling);
  void UpdateColor(float alpha);

  float m_TransplantProgress = 0;
  float m_CuttingProgress = 0;
  float m_DyeProgress = 0;
  Tween transplantSequence;
};

}  // namespace salon
