#pragma once

#include "foundation/prelude.h"

namespace salon {

/// Keeps the customer in the hub fidgeting, once a loop has been started.
class CustomerIdleLoops : public Component {
 public:
  /// The hub sets it for each customer.
  Ref<Animator> characterAnimator;

  /// After `wait` seconds, and then every 7 to 9, she changes her pose.
  void StartIdleAnimation(float wait);
  void StopIdleAnimattion() { IdleAnimRoutine.Stop(); }
  /// Every 3 seconds she pulls another face.
  void PlayFaceAnimations();
  /// Stops the faces, brings her head back and, a moment later, holds her still.
  void Freeze();
  void DisableAnimator();

 private:
  Routine HandleIdleAnimation(float wait);
  Routine PlayFaceIdleAnimation();

  RoutineHandle IdleAnimRoutine;
  RoutineHandle IdleFaceAnimRoutine;
  int randomIdleAnim = 0;
};

}  // namespace salon
