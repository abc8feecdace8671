/*
 * Moves a target a little each frame along a straight line or an arc. OnStart copies the two end
 * positions, so nodes that move later do not bend the path, and Initialize has to come before it.
 * The update in which progress reaches 1 runs the action instead of placing the target.
 */
#include "foundation/arc_mover.h"

namespace salon {

void ArcMover::Initialize(Ref<Node> start, Ref<Node> end, Ref<Node> target, float time, Callback<> action) {
  _startPoint = start;
  _endPoint = end;
  _time = time > 0 ? time : 1;
  if (target) _target = target;
  if (action) _action = std::move(action);
}

Vec3 ArcMover::SampleParabola(Vec3 start, Vec3 end, float height, float t) {
  constexpr float kLevelWithin = 0.1f;
  const float fromMiddle = 2 * t - 1;
  // A parabola that is 0 at both ends and full in the middle: t of 0.25 gives 0.75 of the height,
  // 0.5 gives all of it.
  const float bump = (1 - fromMiddle * fromMiddle) * height;
  const Vec3 travel = end - start;
  const Vec3 onLine = start + t * travel;
  if (std::abs(travel.y) < kLevelWithin) return onLine + kUp * bump;

  const Vec3 sideways = glm::cross(travel, WithY(travel, 0));
  const Vec3 outward = glm::cross(sideways, travel);
  // The sign keeps the bulge upwards both ways. A travel of (1, 1, 0) makes outward (1, -1, 0),
  // which is negated; (1, -1, 0) makes it (1, 1, 0), which is kept.
  return onLine + bump * Normalized(travel.y > 0 ? -outward : outward);
}

void ArcMover::OnStart() {
  if (_startPoint) m_From = _startPoint->Position();
  if (_endPoint) m_To = _endPoint->Position();
  if (!_action) _action = {this, [this] { Destroy(Owner()); }};
}

void ArcMover::OnUpdate() {
  if (!_startPoint || !_endPoint || !_target || _normalizedTime >= 1) return;
  _normalizedTime = _time > 0 ? Clamp01(_normalizedTime + Time.Delta() / _time) : 1;
  if (_normalizedTime >= 1) return _action();
  const float height = _coinMovement == moveType::curve ? _height : 0;
  _target->SetPosition(SampleParabola(m_From, m_To, height, _normalizedTime));
}

}  // namespace salon
