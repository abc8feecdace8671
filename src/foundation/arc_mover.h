#pragma once

#include "foundation/prelude.h"

namespace salon {

/// Flies a node from one point to another, once.
class ArcMover : public Component {
 public:
  enum class moveType { curve, simpleLerp };

  Ref<Node> _target;
  Ref<Node> _startPoint;
  Ref<Node> _endPoint;
  float _time = 1;    ///< Seconds.
  float _height = 1;  ///< Of the arc's middle, in world units.
  moveType _coinMovement = moveType::curve;

  /// An empty target keeps the present one; a time of 0 gives one second. Without an action, the mover's own node is
  /// destroyed on arrival.
  void Initialize(Ref<Node> start, Ref<Node> end, Ref<Node> target, float time, Callback<> action);
  /// The point at `t` (0 to 1) of an arc that bulges by `height` from the straight line.
  static Vec3 SampleParabola(Vec3 start, Vec3 end, float height, float t);

  void OnStart() override;
  void OnUpdate() override;

 private:
  Vec3 m_From{0};
  Vec3 m_To{0};
  float _normalizedTime = 0;
  Callback<> _action;
};

}  // namespace salon
