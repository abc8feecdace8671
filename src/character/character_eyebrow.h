#pragma once

#include <vector>

#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace engine {
class MeshCollider;
}

namespace salon {

/// Holds the three groups of brow objects: the wanted shape, the untidy hairs to trim, and the strays to pluck.
/// Every child of its node belongs to one of them.
class CharacterEyebrow : public Component {
 public:
  std::vector<Ref<Node>> m_TweezerEyebrowPrefabs;
  MaterialPtr m_ExtraEyebrowMaterial;
  MaterialPtr m_TweezerEyebrowMaterial;
  /// How far before the brow the strays stand, in world units, so that none sinks into the skin however it is turned.
  float m_StrayLift = 0;

  /// Its first child is the brow that strays gather under, and its first two renderers are the whole brows.
  Ref<Node> m_FinalEyebrowsContainer;
  /// One child for each hair that is left.
  Ref<Node> m_ExtraEyebrowsContainer;
  /// One active child for each stray that is left.
  Ref<Node> m_TweezerEyebrowsContainer;
  /// Each group's own copy of its material, for the hints.
  MaterialPtr m_AnimatedExtraEyebrowMaterial;
  MaterialPtr m_AnimatedTweezerEyebrowMaterial;
  int totalExtraEyebrows = 0;

  /// Call it once the containers are set. It leaves the colliders switched off.
  void Initialize();
  void GenerateTweezerEyebrowLevelV2(int count);
  void CreateTweezerEyebrowV2(Vec3 position, Ref<Node> parent);
  void SetCollidersState(bool state);
  /// One pulse of half a second.
  void AnimateExtraHairs();
  void StopAnimation();
  /// Gives the untidy hairs their plain colour back.
  void StopAnimating();
  /// An endless pulse of the strays.
  void AnimateTweezerEyehair();
  void UpdateHighlightColor() { UpdateEyebrowColor(kWhite); }
  void UpdateEyebrowColor(Color color);
  /// Removes the untidy hairs, and gives the brows their finished look.
  void ClearExtra();
  void Clear();

 private:
  std::vector<Ref<MeshCollider>> m_Colliders;
  Tween extraHairAnimation;
};

/// Cleans up brow art by removing the pieces that have no volume.
class EyebrowOptimisation : public Component {
 public:
  void Optimize();
};

}  // namespace salon
