#pragma once

#include "foundation/prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace salon {

/// Makes one mesh follow the blend shapes of another, index by index.
class CopyblendShapes : public Component {
 public:
  Ref<SkinnedMeshRenderer> m_Source;
  Ref<SkinnedMeshRenderer> m_Target;

  void OnUpdate() override;
};

/// Rebinds the first skinned renderer on or below its node.
class SkinnedMeshUpdater : public Component {
 public:
  /// Whose mesh the space key swaps in.
  Ref<SkinnedMeshRenderer> original;

  /// Takes the other renderer's mesh, and binds it to the nodes below this one that are named like its bones.
  void UpdateMeshRenderer(Ref<SkinnedMeshRenderer> newMeshRenderer);
  /// Sorts the bones by name; the mesh deforms as before.
  void Process();

  void OnUpdate() override;
};

}  // namespace salon
