/*
 * Gives the nails of a separate hand their meshes and one shared texture. LoadLevel picks the
 * model, SetNailMesh chooses its parts, and the base and tip setters put each mesh on both
 * renderer and collider, so that touch follows the visible shape.
 */
#include "gameplay/hand_view.h"

#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "tools/nails/nail_levels_refs.h"

namespace salon {

void HandView::LoadLevel(const LevelData& level) {
  // Nail types count from 1, the models from 0.
  SetNailMesh(m_NailRefs->GetNailModel(level.nailType - 1));
  const RenderTexturePtr texture = CreateRenderTexture();
  for (const MaterialPtr& material : m_NailMaterials) material->SetTexture(texture);
}

void HandView::SetNailMesh(const NailModel& model) {
  // Asks the game manager's current level, not LoadLevel's argument, so that level must be set
  // first. Without the cutter the base stays as it was.
  if (GameManager::Instance()->CurrentLevel().HasTool(ToolType::Tool21_NailCutter)) SetBaseNailMesh(model.NailBaseMesh);
  // One pick serves all the nails.
  SetTipNailMesh(Random.Pick(model.NailTipsMesh));
}

void HandView::SetBaseNailMesh(const MeshPtr& mesh) {
  for (const HandNail& nail : m_Nails) {
    nail.baseMeshView->mesh = mesh;
    nail.baseCollider->SetMesh(mesh);
  }
}

void HandView::SetTipNailMesh(const MeshPtr& mesh) {
  for (const HandNail& nail : m_Nails) {
    nail.tipMeshView->mesh = mesh;
    nail.tipCollider->SetMesh(mesh);
  }
}

void HandView::HideNailTipMesh() {
  for (const HandNail& nail : m_Nails) nail.tipMeshView->Owner()->SetActive(false);
}

void HandView::Clear() {
  SetBaseNailMesh(nullptr);
  SetTipNailMesh(nullptr);
}

RenderTexturePtr HandView::CreateRenderTexture() {
  constexpr int kSide = 1024;
  return RenderTexture::Create(kSide, kSide, RenderTexture::Use::Picture);
}

void HandView::ShakeHand() { tween::ShakePosition(Owner(), Vec3{0.5f}, 0.35f, {.vibrato = 4, .randomness = 75}); }

}  // namespace salon
