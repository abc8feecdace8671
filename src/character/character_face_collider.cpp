/*
 * Bakes the face's current skinned pose into one mesh that every bake reuses, and sets it on the
 * collider; the bake event triggers this only between enable and disable, while a direct call
 * works once OnCreate has made the mesh.
 */
#include "character/character_face_collider.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/events_manager.h"

namespace salon {

void CharacterFaceCollider::OnEnable() {
  EventsManager.OnBakeFaceColliderMesh.Add(this, &CharacterFaceCollider::BakeMeshCollider);
}

void CharacterFaceCollider::OnDisable() { EventsManager.OnBakeFaceColliderMesh.RemoveAll(this); }

void CharacterFaceCollider::BakeMeshCollider() {
  const MeshPtr posed = m_Face->Bake();
  bakeMesh->Clear();
  bakeMesh->SetPositions(posed->Positions());
  bakeMesh->SetNormals(posed->Normals());
  bakeMesh->SetUvs(posed->Uvs());
  bakeMesh->SetTriangles(posed->Triangles());
  m_Collider->SetMesh(bakeMesh);
}

}  // namespace salon
