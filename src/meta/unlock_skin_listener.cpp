/*
 * Paints the model with the tool's worn skin whenever it is enabled, and with a newly chosen one
 * as soon as the offer reports it.
 */
#include "meta/unlock_skin_listener.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "meta/skin_unlock_manager.h"

namespace salon {

void UnlockSkinListener::OnCreate() {
  m_material = m_model->OwnMaterial();
  SkinUnlockManager::Instance()->OnSkinSelected.Add(this, &UnlockSkinListener::OnSkinSelected);
}

void UnlockSkinListener::OnEnable() {
  // Without a worn skin the material keeps the texture it has.
  if (const Skin* worn = SkinUnlockManager::GetCurrentSelectedSkin(m_toolType)) m_material->SetTexture(worn->m_skin);
}

void UnlockSkinListener::OnSkinSelected(const Skin& skin) {
  if (skin.m_toolType != m_toolType) return;
  if (m_particleEffect) m_particleEffect->Play();
  m_material->SetTexture(skin.m_skin);
  LogInfo("here!!!!!ttt");
}

}  // namespace salon
