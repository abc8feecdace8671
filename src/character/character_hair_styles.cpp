// The rig's hair styles, and how they are readied for colouring.

#include "character/character_controls.h"
#include "core/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/utils.h"
#include "gameplay/gameplay_controller.h"

namespace salon {

// Gives the first active style, or -1 when none is. Callers in this file pass the result straight
// to at(), which throws on -1, so a style must be showing before they run.
int CharacterControls::GetActiveHairIndex() const {
  const auto shown = std::ranges::find_if(Hairs, [](const Ref<Node>& hair) { return hair->ActiveSelf(); });
  return shown == Hairs.end() ? -1 : static_cast<int>(shown - Hairs.begin());
}

// The collider's mesh and tilt are looked up by the style's index, so both lists must follow the
// order of `Hairs`. The ponytail alone has its own collider position.
void CharacterControls::HairToolEnabled() {
  constexpr int kPonytail = 5;
  const int style = GetActiveHairIndex();
  hairMeshCollider->SetMesh(m_HairColliderMesh.at(style));
  eyebrowsContainer->SetLocalPosition(EyebrowsRotatingPosition);
  hairMeshCollider->Owner()->SetLocalEuler({VipHairColliderRotation.at(style), 0, 0});
  hairCollider->SetLocalPosition(style == kPonytail ? PonyHairColliderPosition : DefaultHairColliderPosition);
}

void CharacterControls::HairToolDisabled() {
  eyebrowsContainer->SetLocalPosition(EyebrowsDefaultPosition);
  SwitchHairMaterialToDepth();
}

// Saves the front's present material for SwitchHairMaterialToDepth to restore, so the two must
// alternate: a second call in a row would save the colouring material as the depth one.
void CharacterControls::SwitchHairMaterialToNormal() {
  const Ref<MeshRenderer> front = m_CharacterHairRefs->m_CharacterHairFrontMeshRenderer.at(GetActiveHairIndex());
  m_DepthMaterial = front->SharedMaterial();
  front->SetMaterial(GetVipHairMaterial());
}

void CharacterControls::SwitchHairMaterialToDepth() {
  m_CharacterHairRefs->m_CharacterHairFrontMeshRenderer.at(GetActiveHairIndex())->SetMaterial(m_DepthMaterial);
}

MaterialPtr CharacterControls::GetVipHairMaterial() const {
  return m_CharacterHairRefs->m_CharacterHairMeshRenderer.at(GetActiveHairIndex())->SharedMaterial();
}

// Hides the worn style before showing a random one, and returns the new style's shared material.
// When the accessory view can be shown, the styles in `extraHairsOverEars` are left out of the
// draw.
MaterialPtr CharacterControls::ActivateVipHair() {
  Hairs.at(GetActiveHairIndex())->SetActive(false);
  const auto& styles = m_CharacterHairRefs->m_CharacterHairMeshRenderer;
  const int count = static_cast<int>(styles.size());
  currentVIPHairIndex = GameManager::Instance()->m_Gameplay->canShowAccessoryView
                            ? Utils::RandomNumberExcept(0, count, extraHairsOverEars)
                            : Random.Int(0, count - 1);
  const Ref<MeshRenderer> style = styles.at(currentVIPHairIndex);
  style->Owner()->SetActive(true);
  return style->SharedMaterial();
}

// Hides the style that ActivateVipHair chose, by the index it stored. The style worn before is not
// shown again here.
void CharacterControls::DeactivateVipHair() {
  m_CharacterHairRefs->m_CharacterHairMeshRenderer.at(currentVIPHairIndex)->Owner()->SetActive(false);
}

}  // namespace salon
