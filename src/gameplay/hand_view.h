#pragma once

#include <memory>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class MeshCollider;
class MeshRenderer;
class RenderTexture;
}  // namespace engine

namespace salon {

struct LevelData;
struct NailLevelsRefs;
struct NailModel;

/// One nail of the hand.
struct HandNail {
  Ref<MeshRenderer> baseMeshView;
  Ref<MeshRenderer> tipMeshView;
  Ref<MeshCollider> baseCollider;
  Ref<MeshCollider> tipCollider;
};

/// A hand of its own, whose nails take the level's shape.
class HandView : public Component {
 public:
  std::shared_ptr<NailLevelsRefs> m_NailRefs;
  /// These show the render texture.
  std::vector<std::shared_ptr<Material>> m_NailMaterials;
  std::vector<HandNail> m_Nails;

  void LoadLevel(const LevelData& level);
  /// Gives every nail one of the model's tips and, in a level with the cutter, its base.
  void SetNailMesh(const NailModel& model);
  void SetBaseNailMesh(const std::shared_ptr<Mesh>& mesh);
  void SetTipNailMesh(const std::shared_ptr<Mesh>& mesh);
  void HideNailTipMesh();
  void Clear();
  static std::shared_ptr<RenderTexture> CreateRenderTexture();
  void ShakeHand();
};

}  // namespace salon
