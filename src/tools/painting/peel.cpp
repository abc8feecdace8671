/*
 * Turns finger movement into the bend offset of a sheet along one axis. Lay binds the sheet and
 * must come first, since the offset is kept in its bend. The idle animation writes the same
 * offset, so laying, grabbing and pulling end it.
 */
#include "tools/painting/peel.h"

namespace salon {

void Peel::Lay(Ref<BendModifier> bend) {
  idleTween.Kill();
  tween::Kill(bend);
  grabbed = false;
  bendModifier = bend;
  bendModifier->offset[style.axis] = style.start;
}

bool Peel::IsAtStart() const {
  constexpr float kTolerance = 1e-6f;
  return std::abs(Offset() - style.start) < kTolerance;
}

// The comparison follows the way from start to done: from 0 to -0.5, an offset of -0.6 is off.
bool Peel::IsOff() const { return style.done > style.start ? Offset() > style.done : Offset() < style.done; }

void Peel::PlayIdleAnimation() {
  if (idleTween.IsActive()) return;
  bendModifier->offset[style.axis] = style.idle_from;
  idleTween = Roll(style.idle_from, style.idle_to, 1).Ease(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
}

void Peel::BeckonIfUntouched() {
  if (!bendModifier || grabbed || !IsAtStart()) return;
  bendModifier->SetEnabled(true);
  PlayIdleAnimation();
}

void Peel::Grab(Vec2 finger) {
  idleTween.Kill();
  grabbed = true;
  lastFingerPosition = finger;
}

bool Peel::Pull(Vec2 finger) {
  constexpr float kLeastCosine = 0.05f;
  idleTween.Kill();
  const Vec2 movement = finger - std::exchange(lastFingerPosition, finger);
  const float cosine = glm::dot(Normalized(movement), Normalized(style.direction));
  if (std::abs(cosine) <= kLeastCosine) return false;
  // Cosine times length is the movement along the direction: (3, 4) along (1, 0) gives 0.6 * 5 =
  // 3, and a gain of 0.1 adds 0.3.
  const float offset = Offset() + cosine * glm::length(movement) * style.gain;
  bendModifier->offset[style.axis] = std::clamp(offset, style.lowest, style.highest);
  return true;
}

Tween Peel::Roll(float from, float to, float seconds) {
  // The bend is captured by value, so a running roll stays with its sheet after Lay brings
  // another.
  const auto fold_at = [bend = bendModifier, axis = style.axis](float offset) { bend->offset[axis] = offset; };
  return tween::Value(bendModifier, from, to, seconds, fold_at).Ease(Ease::Linear);
}

}  // namespace salon
