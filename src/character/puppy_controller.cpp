/*
 * Runs two independent loops while the puppy is enabled: a chain of head tilts that restarts
 * itself on completion, and a blinking routine. Disabling ends both through their stored handles.
 */
#include "character/puppy_controller.h"

namespace salon {

void PuppyController::OnEnable() {
  TiltHead();
  eyesBlink = Start(BlinkEyes());
}

void PuppyController::OnDisable() {
  headTilting.Kill();
  eyesBlink.Stop();
}

void PuppyController::TiltHead() {
  constexpr float kRestDegrees = -8;
  constexpr float kTiltSeconds = 0.5f;
  const Sequence tilts = tween::NewSequence(this);
  const auto tilt = [&](bool positive) {
    // The rest angle of -8 divides the sides: by default, positive tilts fall between -8 and 12,
    // negative ones between -26 and -8.
    const float degrees = positive ? Random.Float(kRestDegrees, posZ) : Random.Float(negZ, kRestDegrees);
    tilts.Append(tween::RotateLocal(head, {0, 0, degrees}, kTiltSeconds));
  };

  const int pattern = Random.Int(0, 4);
  // Pattern 0 tilts positive then negative, 1 the reverse, 2 only positive and 3 only negative.
  const bool positive_first = pattern % 2 == 0;
  tilt(positive_first);
  if (pattern < 2) tilt(!positive_first);
  // The pause is part of the sequence, so killing it also stops the next tilt from being started.
  headTilting = tilts.AppendInterval(static_cast<float>(Random.Int(2, 5))).OnComplete([this] { TiltHead(); });
}

Routine PuppyController::BlinkEyes() {
  constexpr Vec3 kShut{1, 0.1f, 1};
  constexpr float kShutSeconds = 0.2f;
  while (true) {
    for (const Ref<Node>& eye : eyes) eye->SetLocalScale(kShut);
    co_await Seconds(kShutSeconds);
    for (const Ref<Node>& eye : eyes) eye->SetLocalScale(1);
    co_await Seconds(static_cast<float>(Random.Int(1, 5)));
  }
}

}  // namespace salon
