/*
 * Turns the finger's presses into the grabbing, pulling and letting go of a Peel, and moves a hand
 * that hints at the pull. The Peel itself knows whether it is grabbed, so one Step after another
 * carries a pull from press to lift, and the finger keeps nothing but its haptic timer.
 */
#include "tools/care/face_peel.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/haptics_controller.h"
#include "foundation/utils.h"

namespace salon {

PeelingFinger::Result PeelingFinger::Step(Peel& peel) {
  const Vec2 finger{Camera::Main()->ScreenToWorldPoint({Input.PointerPosition(), 0})};
  if (!peel.IsGrabbed()) {
    if (!Input.Pressed() || Utils::IsPointerOverUIObject(Input.PointerPosition())) return Result::Nothing;
    peel.Grab(finger);
    Rumble();
    return Result::Grabbed;
  }
  if (!Input.Held()) {
    peel.Release();
    return Result::Released;
  }

  Rumble();
  if (!peel.Pull(finger) || !peel.IsOff()) return Result::Nothing;
  peel.Release();
  return Result::CameOff;
}

void PeelingFinger::Rumble() {
  constexpr float kSecondsBetweenImpacts = 0.1f;
  // The wait runs down only while a peel is held. Adding the interval keeps the overshoot: from
  // -0.02 the next wait is 0.08 s.
  if (currentWaitTillNextHaptic > 0) {
    currentWaitTillNextHaptic -= Time.Delta();
    return;
  }
  HapticsController.LowHapticImpact();
  currentWaitTillNextHaptic += kSecondsBetweenImpacts;
}

void ShowPullHint(Ref<Node> hand) {
  tween::Kill(hand);
  hand->At(Vec3{0})->SetActive(true);
  tween::MoveLocalX(hand, 4, 1.5f).Ease(Ease::OutSine).Loops(kForever);
}

void HidePullHint(Ref<Node> hand) {
  tween::Kill(hand);
  hand->SetActive(false);
}

}  // namespace salon
