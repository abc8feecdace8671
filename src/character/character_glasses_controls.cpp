/*
 * Eases the glasses each frame towards a target that setGlassesTransform picks, with the pose
 * found at creation as the resting one.
 */
#include "character/character_glasses_controls.h"

namespace salon {

void CharacterGlassesControls::OnCreate() {
  basicPosition = Owner()->LocalPosition();
  basicXRotation = Owner()->LocalEuler().x;
  setGlassesTransform(false);
}

void CharacterGlassesControls::setGlassesTransform(bool isLaser) {
  setPosition = isLaser ? positionWithLaser : basicPosition;
  setRotation = WithX(Owner()->LocalEuler(), isLaser ? rotationXWithLaser : basicXRotation);
}

void CharacterGlassesControls::OnUpdate() {
  constexpr float kRatePerSecond = 5;
  // A frame of 0.02 s covers a tenth of the remaining way, so the motion slows near the target.
  const float share = Time.Delta() * kRatePerSecond;
  Owner()->SetLocalPosition(Lerp(Owner()->LocalPosition(), setPosition, share));
  Owner()->SetLocalRotation(Lerp(Owner()->LocalRotation(), Euler(setRotation), share));
  if (laserGlassesUpTime > 0) {
    laserGlassesUpTime -= Time.Delta();
  } else {
    // Repeats every frame once the time is spent, so a later request for the raised place is soon
    // undone.
    setGlassesTransform(false);
  }
}

}  // namespace salon
