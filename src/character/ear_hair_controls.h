#pragma once

#include <vector>

#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace salon {

/// Grows a few hairs in each ear and counts those that are left: a plucked hair is one that has been hidden.
class EarHairControls : public Component {
 public:
  /// One child for each hair slot, whose two children are opposite corners of the box that its hair may take.
  Ref<Node> LeftEarPositions;
  Ref<Node> RightEarPositions;
  Ref<Node> LeftEarContainer;
  Ref<Node> RightEarContainer;
  std::vector<Ref<Node>> HairPrefabs;
  MaterialPtr m_TweezerEyebrowMaterial;
  /// The hairs' own copy, for the hint.
  MaterialPtr m_AnimatedTweezerEyebrowMaterial;
  /// The number of hairs at `Initialize`.
  int totalExtraEyebrows = 0;

  /// The right ear gets the odd one.
  void GenerateEarHair(int count);
  void Initialize();
  /// Removes the hairs of an earlier level at once.
  void Clear();
  int RemainingHairs() const { return RemainingLeftEarHairs() + RemainingRightEarHairs(); }
  int RemainingLeftEarHairs() const;
  int RemainingRightEarHairs() const;
  /// An endless pulse of the hairs.
  void AnimateTweezerEyehair();
  static Vec3 RandomPositionBetweenPoints(int index, Ref<Node> container);

 private:
  Ref<Node> Grow(Ref<Node> ear, Ref<Node> slots, int slot, float scale) const;
};

}  // namespace salon
