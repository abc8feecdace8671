#pragma once

#include <vector>

#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace salon {

/// Shows how far a treatment of the teeth has come. States run from 0 (untreated) to 1; a change that is not silent
/// sweeps a shine over them.
class CharacterTeeth : public Component {
 public:
  std::vector<Ref<SkinnedMeshRenderer>> m_TeethMeshRenderers;
  Ref<Node> m_TeethShineObject;
  Ref<Node> m_BraceShineObject;
  MaterialPtr m_TeethShineMaterial;
  MaterialPtr m_TeethBracesShineMaterial;
  MaterialPtr m_TeethMaterial;
  MaterialPtr m_BracesMaterial;

  void SetTeethAlignment(float state, bool silentUpdate);
  void SetTeethCavity(float state, bool silentUpdate);
  void SetTeethPlaque(float state, bool silentUpdate);
  void SetTeethFlossing(float state, bool silentUpdate);
  /// The braces show most at 0.5.
  void SetBracesState(float state);
  void SetMouthCloseState(float state);
  void SetBlendShapeWeight(int index, float state);
  void PlayTeethShine() { Shine(shineTween, m_TeethShineObject, m_TeethShineMaterial); }
  void PlayTeethBracesShine() { Shine(bracesShineTween, m_BraceShineObject, m_TeethBracesShineMaterial); }

  void OnCreate() override;

 private:
  void Shine(Tween& sweep, Ref<Node> shine, MaterialPtr material);

  Tween shineTween;
  Tween bracesShineTween;
};

}  // namespace salon
