#pragma once

#include <vector>

#include "foundation/prelude.h"

/// Effects that are cloned from a template over the interface, run once and destroy themselves.
namespace salon {

/// Banknotes that burst out around a point and then fly to a target.
class CashBurstAndCollectAnimationController : public Component {
 public:
  std::vector<Ref<Node>> Cash;  ///< Hidden children of the effect; at least four.
  float _radius = 100;

  /// Between two points of the world.
  void AnimateCash(Vec3 startPosition, Vec3 finalPosition, int numberOfCashObjects);
  /// Between two points of the parent's space.
  void AnimateCashLocalPosition(Vec3 startPosition, Vec3 finalPosition, int numberOfCashObjects);
  /// `AnimateCash` with a wider burst.
  void AnimateCashInverse(Vec3 startPosition, Vec3 finalPosition, int numberOfCashObjects);

 private:
  void Burst(Vec3 startPosition, Vec3 finalPosition, int wanted, float radius);
};

/// Hearts that burst out and then follow one another along a curve.
class HeartAddAnimationController : public Component {
 public:
  std::vector<Ref<Node>> Hearts;  ///< Hidden children of the effect.
  float _radius = 50;

  /// The ends are points of the world. Each heart first swerves by `positionDelta`, in the effect's own space.
  void AnimateAddHearts(Vec3 startPos, Vec3 endPosition, Vec3 positionDelta, int numberOfHearts, float tripDuration,
                        float delayBetweenTrips);
};

}  // namespace salon
