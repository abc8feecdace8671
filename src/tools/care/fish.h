#pragma once

#include "character/character_fish_pedicure.h"
#include "foundation/prelude.h"
#include "foundation/value_range.h"

namespace salon {

class Fish;

/// Who a feeding fish reports to.
class IFish {
 public:
  /// The fish is half-way through its bite, and the point is clean.
  virtual void ClearDeadSkin(Fish& fish, int vertexId) = 0;
  /// The bite is over.
  virtual void MoveFishToNextPoint(Fish& fish) = 0;

 protected:
  ~IFish() = default;
};

/// Where fish swim, in their parent's space. The foot stands along its z axis, with the toes towards -z.
struct FishPond {
  ValueRange x;
  ValueRange y;
  ValueRange z;
  /// Units a second.
  ValueRange speed;
};

/// Swims about with its nose along +z, or darts from one point of the foot to the next and nibbles.
class Fish : public Component {
 public:
  Ref<Animator> _fishAnimator;

  /// `fishHandler` must outlive the fish's moves.
  void Spawn(const FishPond& pond, IFish& fishHandler);
  /// Call it once a frame.
  void Move();
  void StartPedicure(const FishPedicureVertexModel& pedicureModel);
  void EndPedicure();

 private:
  void CalculateMovementPoint();
  void CalculatePoint(float x, float z);
  void MoveInLocalPosition();
  void MoveInWorldPosition();
  void EatDeadSkin();
  float Stride() const { return _currentSpeed * _speedMultiplier * Time.Delta(); }
  Quat TurnedToTarget(Quat rotation, Vec3 from) const;

  FishPond _pond;
  IFish* _fishHandler = nullptr;
  /// In the parent's space while it swims, in the world while it feeds.
  Vec3 _targetPoint{0};
  /// Where it was swimming to before it fed.
  Vec3 _lastTargetPoint{0};
  float _currentSpeed = 0;
  float _speedMultiplier = 1;
  float _currentTimePassed = 0;
  float _maxTime = 0;
  float _timeToEat = 0;
  int _vertexId = 0;
  bool _isPedicure = false;
  bool _isSkinCleared = false;
};

}  // namespace salon
