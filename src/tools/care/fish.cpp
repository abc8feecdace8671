/*
 * Moves one fish in two modes: swimming between random points in its parent's space, and feeding
 * at a point given in world space. Move picks the mode by _isPedicure, which StartPedicure sets
 * and EndPedicure clears. _targetPoint changes its space along with that flag, so the two must be
 * switched together. Spawn has to come before Move, as it supplies the pond and the handler.
 */
#include "tools/care/fish.h"

#include "engine/animation/animator.h"

namespace salon {
namespace {

constexpr float kArrivalDistance = 0.1f;

// Multiples of a fish's own speed.
constexpr float kDartToFoot = 8;
constexpr float kBetweenBites = 2;
constexpr float kScatter = 4;

}  // namespace

void Fish::Spawn(const FishPond& pond, IFish& fishHandler) {
  constexpr float kLongAgo = 100;
  _pond = pond;
  _fishHandler = &fishHandler;
  _isPedicure = false;
  Owner()->Scaled(Random.Float(0.75f, 1.2f))->Turned(Vec3{0});
  const float x = _pond.x.Draw();
  CalculatePoint(x, _pond.z.Draw());
  // Must follow CalculatePoint, which zeroes the time. As 100 is beyond any _maxTime of 10 to 15,
  // the next swimming Move draws a new target.
  _currentTimePassed = kLongAgo;
  Owner()->SetLocalPosition(_targetPoint);
}

void Fish::CalculatePoint(float x, float z) {
  _lastTargetPoint = _targetPoint = {x, _pond.y.Draw(), z};
  _currentSpeed = _pond.speed.Draw();
  _currentTimePassed = 0;
  _maxTime = Random.Float(10, 15);
  _fishAnimator->speed = Lerp(1.0f, 1.2f, _currentSpeed / _pond.speed.MaxValue);
  _speedMultiplier = 1;
}

// A fish keeps to its side of the foot, and crosses over only beyond the toes.
void Fish::CalculateMovementPoint() {
  constexpr float kFootHalfWidth = 0.3f;
  constexpr float kPastToes = -0.7f;
  constexpr float kWellPastToes = -0.9f;
  const Vec3 here = Owner()->LocalPosition();
  const float z = _pond.z.Draw();
  ValueRange across = _pond.x;
  // Crossing needs both ends beyond the toes. A fish at z = -0.8 that draws z = -0.95 may get any
  // x, but if it draws z = -0.85 it stays on its side, at least 0.3 from the middle.
  if (z >= kWellPastToes || here.z >= kPastToes) {
    across = here.x < 0 ? ValueRange{across.MinValue, -kFootHalfWidth} : ValueRange{kFootHalfWidth, across.MaxValue};
  }
  CalculatePoint(across.Draw(), z);
}

void Fish::Move() {
  if (_isPedicure) {
    if (glm::distance(Owner()->Position(), _targetPoint) < kArrivalDistance) return EatDeadSkin();
    return MoveInWorldPosition();
  }
  // A swimming fish follows its nose and turns about the y axis alone, so it may circle a point or
  // pass at another height without coming within 0.1 of it. The time limit then gives it a new
  // one.
  if (_currentTimePassed > _maxTime || glm::distance(Owner()->LocalPosition(), _targetPoint) < kArrivalDistance) {
    CalculateMovementPoint();
  }
  MoveInLocalPosition();
}

Quat Fish::TurnedToTarget(Quat rotation, Vec3 from) const {
  constexpr float kTurnRate = 3.5f;
  // The arguments are x before z because the nose points along +z: a target straight along +x
  // gives atan2(1, 0), a heading of 90 degrees. `from` must be in the same space as _targetPoint.
  const float heading = glm::degrees(std::atan2(_targetPoint.x - from.x, _targetPoint.z - from.z));
  return Lerp(rotation, Euler(0, heading, 0), _speedMultiplier * kTurnRate * Time.Delta());
}

void Fish::MoveInLocalPosition() {
  constexpr float kCalmingRate = 2;
  Node& fish = *Owner();
  const Vec3 low{_pond.x.MinValue, _pond.y.MinValue, _pond.z.MinValue};
  const Vec3 high{_pond.x.MaxValue, _pond.y.MaxValue, _pond.z.MaxValue};
  const Vec3 point = glm::clamp(fish.LocalPosition() + fish.Forward() * Stride(), low, high);
  fish.SetLocalRotation(TurnedToTarget(fish.LocalRotation(), point));
  fish.SetLocalPosition(point);
  _currentTimePassed += Time.Delta();
  // The burst of speed after feeding wears off by 2 a second, so a scattering fish is down from 4
  // to 1 after 1.5 s.
  _speedMultiplier = std::max(_speedMultiplier - kCalmingRate * Time.Delta(), 1.0f);
}

void Fish::MoveInWorldPosition() {
  Node& fish = *Owner();
  const Vec3 point = MoveTowards(fish.Position(), _targetPoint, Stride());
  fish.SetPosition(point);
  fish.SetRotation(TurnedToTarget(fish.Rotation(), point));
}

void Fish::StartPedicure(const FishPedicureVertexModel& pedicureModel) {
  _isPedicure = true;
  _isSkinCleared = false;
  _targetPoint = pedicureModel.WorldPosition + kUp * Random.Float(0.1f, 0.2f);
  _speedMultiplier = kDartToFoot;
  _currentTimePassed = 0;
  _timeToEat = Random.Float(0.3f, 1);
  _vertexId = pedicureModel.VertexId;
}

void Fish::EatDeadSkin() {
  _currentTimePassed += Time.Delta();
  // Cleaning and moving on never share a call, even in a long frame. The handler may end the
  // feeding when told of the clean point, and the fish must not then ask for another. With
  // _timeToEat at 0.6, the skin goes at 0.3 s and the fish leaves at 0.6 s.
  if (!_isSkinCleared && _currentTimePassed >= _timeToEat / 2) {
    _isSkinCleared = true;
    _fishHandler->ClearDeadSkin(*this, _vertexId);
  } else if (_currentTimePassed >= _timeToEat) {
    _fishHandler->MoveFishToNextPoint(*this);
    // The handler has called StartPedicure, which set the dart of 8, or EndPedicure, which set the
    // scatter of 4. Only the first is slowed, for the short hop between bites.
    if (_isPedicure) _speedMultiplier = kBetweenBites;
  }
}

void Fish::EndPedicure() {
  constexpr float kSecondsToSwimBack = 3;
  _isPedicure = false;
  _speedMultiplier = kScatter;
  _currentTimePassed = 0;
  _maxTime = kSecondsToSwimBack;
  // Brings the target back into the parent's space, which swimming expects.
  _targetPoint = _lastTargetPoint;
}

}  // namespace salon
