#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "foundation/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace salon {

struct FishPedicureVertexModel {
  int VertexId = 0;
  Vec3 WorldPosition{0};
};

/// The dead skin over the foot, which the fish eat vertex by vertex.
class CharacterFishPedicure : public Component {
 public:
  Ref<MeshRenderer> _renderer;
  /// Each vertex is one bite. It shares its texture coordinates with what is drawn.
  MeshPtr _mesh;
  Ref<Node> _pedicureObj;
  /// Places the mesh's vertices.
  Ref<Node> _pedicureTransform;

  void ActivateFishPedicure() { _pedicureObj->SetActive(true); }
  void DeactivateFishPedicure() { _pedicureObj->SetActive(false); }
  /// This foot's own material.
  MaterialPtr GetFishPedicureMaterial() const;
  Vec2 GetUVPoint(int vertexID) const;
  std::vector<FishPedicureVertexModel> GetVerticesInWorldPosition() const;
};

}  // namespace salon
