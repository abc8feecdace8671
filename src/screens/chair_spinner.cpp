/*
 * Turns sideways drags into whole spins of the chair. A new touch arms the spinner, OnDrag works
 * out direction and number of turns, and OnStep starts the spin once its conditions hold. Starting
 * it disarms the touch, so a further spin needs a new one. The count survives until the spin
 * completes, which lets a following drag build on it.
 */
#include "screens/chair_spinner.h"

#include "engine/input/input.h"
#include "foundation/utils.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/input_manager.h"

namespace salon {
namespace {

/// Pixels in one frame.
constexpr float kFastDrag = 350;
constexpr int kMostTurns = 3;

}  // namespace

void ChairSpinner::Reset() {
  Chairs->SetLocalEuler({0, 0, 0});
  RotateChairEnabled = false;
}

Tween ChairSpinner::RotateChairBack(float time) {
  RotatingChairTween.Kill();
  return tween::RotateLocal(Chairs, {0, 0, 0}, time);
}

void ChairSpinner::OnEnable() {
  InputManager.OnDrag.Add(this, &ChairSpinner::OnDrag);
  InputManager.TapHoldStart.Add(this, &ChairSpinner::TapHoldStart);
  InputManager.TapHoldEnd.Add(this, &ChairSpinner::TapHoldEnd);
}

void ChairSpinner::OnDisable() {
  InputManager.OnDrag.RemoveAll(this);
  InputManager.TapHoldStart.RemoveAll(this);
  InputManager.TapHoldEnd.RemoveAll(this);
}

void ChairSpinner::TapHoldStart() {
  dragged = false;
  holdTap = true;
  once = true;
}

void ChairSpinner::OnDrag(Vec2 delta) {
  if (!once) return;
  dragged = true;
  if (delta.x == 0) return;

  const int direction = delta.x > 0 ? -1 : 1;
  // Positive when this drag goes the same way as the count so far. From rest, a fast drag to the
  // right gives -2; another one before the spin ends gives turns = 2 and so -3. A gentle drag
  // gives one turn, or two after a single turn the same way.
  const int turns = rotateCount * direction;
  if (std::abs(delta.x) >= kFastDrag) {
    rotateCount = direction * (turns >= 1 ? turns + 1 : 2);
  } else {
    rotateCount = direction * (turns == 1 ? 2 : 1);
  }
}

void ChairSpinner::OnStep() {
  if (!RotateChairEnabled || !holdTap || !once || !dragged || !Input.Held()) return;
  if (!CameraController::Instance()->isSaloonView && !Utils::IsPointerOverUIObject(Input.PointerPosition()))
    RotateChair();
}

void ChairSpinner::RotateChair() {
  // A purely vertical drag leaves the count at 0. Returning before the flags are cleared lets the
  // same touch still spin the chair.
  if (rotateCount == 0) return;
  once = dragged = false;
  rotateCount = std::clamp(rotateCount, -kMostTurns, kMostTurns);
  // Otherwise the old spin's completion would straighten the chair and clear the count in the
  // middle of the new one.
  RotatingChairTween.Kill();
  const Vec3 spun = WithY(Chairs->LocalEuler(), 360.0f * static_cast<float>(rotateCount));
  RotatingChairTween = tween::RotateLocal(Chairs, spun, 1, Turn::Beyond360).OnComplete(this, [this] {
    Chairs->SetLocalEuler({0, 0, 0});
    rotateCount = 0;
  });
}

}  // namespace salon
