/*
 * Builds the marked nail that the player rubs clean. A random polish is cut down to random rough
 * marks and laid over the nail, and the stroke's mask then uncovers the unmarked picture. Both
 * textures arrive through callbacks, so `LayersReady` runs only once the combined picture is on
 * the material.
 */
#include "tools/nails/nail_cleaner.h"

#include "core/level_data.h"
#include "engine/animation/animator.h"
#include "meta/skin_option.h"

namespace salon {

void NailCleaner::InstantiateToolSkin(int index, Vec3 pos, Quat rot, Vec3 scale, Ref<Node> parent) {
  RevealTool::InstantiateToolSkin(index, pos, rot, scale, parent);
  const Ref<SkinOption> skin = m_ToolSkin->Get<SkinOption>();
  _toolAnimator = skin->ToolAnimator;
  skin->ToolTransform->SetLocalEuler({-90, 0, 180});
}

void NailCleaner::LoadLayers() {
  constexpr int kAnyMark = -1;
  m_NailLevelsRefs->GetRoughTexture(kAnyMark, Level().nailType - 1, this, [this](TexturePtr marks) {
    m_NailLevelsRefs->GetRandomNailPolishTexture(this, [this, marks](TexturePtr polish) {
      ShowOldPolish(TextureHelper::GetUnionTextureAlphaFromMasked(polish, marks));
    });
  });
}

void NailCleaner::ShowOldPolish(const TexturePtr& old) {
  // Must come first: the next line overwrites `m_DefaultNailTexture`, and the mask needs the nail
  // without marks as its second picture.
  m_DefaultUVTexture = m_DefaultNailTexture;
  m_DefaultNailTexture = m_NewSkinTexture = TextureHelper::AddWatermark(m_DefaultUVTexture, old);
  m_Stroke.rig->SetTarget(m_DefaultNailTexture);
  m_NailPolishMaterial->SetTexture(m_NewSkinTexture)
      .SetTexture(ShaderProperty::Mask1, m_Stroke.rig->Mask())
      .SetTexture(ShaderProperty::Details1Texture, m_DefaultUVTexture);
  LayersReady();
}

void NailCleaner::OnUpdate() {
  DuckTray(false);
  m_Sway.Relax(_toolAnimator);
  _glowParticle->SetActive(isApplyingMakeup);
}

void NailCleaner::StepCompleted(bool autoComplete) {
  CalculateToolSatisfaction();
  RevealTool::StepCompleted(autoComplete);
  Smile();
}

}  // namespace salon
