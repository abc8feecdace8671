#pragma once

#include "foundation/prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace salon {

class CharacterControls;

/// Tilts the customer's head when the trimmer slips and brings it back, and clears the head for ear and nose work.
class CharacterHeadControls : public Component {
 public:
  Ref<Node> m_Head;
  /// The head's resting angles.
  Vec3 initRotation{0};
  float intensity = 0.25f;
  /// The head does not tilt to a pitch between these two.
  float faceDownLimit = 20;
  float faceUpLimit = 359;
  Ref<SkinnedMeshRenderer> headMesh;
  /// The cut-away head that stands in while the ear is cleaned, and the parent of its groups of wax.
  Ref<Node> headEarWax;
  Ref<Node> WaxContainer;
  /// The hair style that she wore when the ear was last opened.
  Ref<Node> Hair;
  /// How far the trimmer has moved since the head tilted.
  float gap = 0;

  void Init();
  /// The head stays tilted until the trimmer moves on.
  void HeadTilt(float yAxis);
  /// VIPs hold their heads as their clips say.
  void BringHeadBack(float time, float delay);
  /// False swaps in the cut-away head.
  void TurnThingsForEarWax(bool check);
  void TurnGlasses(bool check);
  /// While the head is tilted, measures `gap` from the eyebrows instead.
  void Updates();
  /// Looks up or down now, and again every five to ten seconds.
  void PlayLookAnimation();

 private:
  Routine TakingHeadBack(float time);
  void TurnHead(Vec3 degrees, float seconds);
  Ref<CharacterControls> Rig() const;

  Ref<Node> trimmer;
  Vec3 m_TrimmerPosition{0};
  RoutineHandle BringHeadBackRoutine;
  Tween BringHeadBackTween;
};

}  // namespace salon
