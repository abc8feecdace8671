#pragma once

#include "engine/render/mesh.h"
#include "foundation/prelude.h"

namespace engine {
class MeshCollider;
class SkinnedMeshRenderer;
}  // namespace engine

namespace salon {

/// Gives a collider the shape that the face has when the hub asks. The collider must share the face's pose.
class CharacterFaceCollider : public Component {
 public:
  Ref<SkinnedMeshRenderer> m_Face;
  Ref<MeshCollider> m_Collider;

  void BakeMeshCollider();

  void OnCreate() override { bakeMesh = Mesh::Create(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  MeshPtr bakeMesh;
};

}  // namespace salon
