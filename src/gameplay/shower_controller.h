#pragma once

#include "foundation/prelude.h"

namespace salon {

/// The shower head that the finger drags over the bubbles. It sprays along its own up axis.
class ShowerController : public Component {
 public:
  /// From the shower's place to where its spray starts, in the world.
  static constexpr Vec3 kNozzleOffset{0, -0.2f, 0};

  Ref<Node> _startPoint;
  /// The drag box, as a tool's.
  Vec3 _movementLimit{0};
  Vec3 _centerOffsetPositive{0};
  Vec3 _centerOffsetNegative{0};
  /// What is shown and hidden, and what moves.
  Ref<Node> _shower;
  Ref<Node> _showerTransform;

  /// The bubbles washed away since the last reset.
  int BubbleCount() const { return _bubblesCount; }
  void SetupShower();
  void OnShowerDrag(Vec2 delta);
  /// Call it every frame of the step.
  void MoveShower();
  Vec3 LimitPosition(Vec3 position) const;
  /// Where the spray starts, in the world.
  Vec3 SprayOrigin() const { return _showerTransform->Position() + kNozzleOffset; }
  /// Washes away the nearest bubble in the spray, if there is one.
  void RemoveBubbles();
  void ResetShower();

 private:
  Vec3 _dragMovement{0};
  int _bubblesCount = 0;
};

}  // namespace salon
