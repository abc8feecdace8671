#pragma once

#include "foundation/prelude.h"

namespace salon {

/// Eases a pair of glasses to its place on the nose, or for a while to a raised one.
class CharacterGlassesControls : public Component {
 public:
  Vec3 positionWithLaser{0};
  float rotationXWithLaser = 0;
  /// Seconds after creation during which they may stay raised.
  float laserGlassesUpTime = 2;

  void setGlassesTransform(bool isLaser);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  Vec3 basicPosition{0};
  float basicXRotation = 0;
  Vec3 setPosition{0};
  Vec3 setRotation{0};
};

}  // namespace salon
