#pragma once

#include "tools/painting/peel.h"

namespace salon {

/// Whatever lies on the face comes off towards the screen's upper right, against this direction.
inline constexpr Vec2 kFacePeelDirection{-0.5f, -0.25f};

/// The finger that peels something off the face. A press anywhere outside the interface takes hold. It is followed in
/// world units, so the camera must not zoom while it is down.
class PeelingFinger {
 public:
  enum class Result { Nothing, Grabbed, Released, CameOff };

  /// Call it in each physics step in which the sheet may be peeled.
  Result Step(Peel& peel);

 private:
  void Rumble();

  float currentWaitTillNextHaptic = 0;
};

/// Shows how to pull, by moving the hand along its parent's x axis again and again.
void ShowPullHint(Ref<Node> hand);
void HidePullHint(Ref<Node> hand);

}  // namespace salon
