#pragma once

#include "foundation/prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace salon {

/// The long lashes of a lash lift, in four layers. They appear when the first layer is curved, and from then on follow
/// the lids. Their mesh has a shape for each of the face's that moves the lids, and "Straight" and "Lifted" + a layer.
class LiftedLashes : public Component {
 public:
  /// The ends of a layer's curve: hanging down, and lying on the upper pad. Both are for shut eyes.
  static constexpr float kStraight = -20;
  static constexpr float kLifted = 20;

  Ref<SkinnedMeshRenderer> m_Lashes;
  Ref<SkinnedMeshRenderer> m_Face;

  void Curve(int layer, float value);
  /// After `delay` seconds they spring off the pad, into their lasting curl.
  void Release(float delay);

  void OnLateUpdate() override;
};

}  // namespace salon
