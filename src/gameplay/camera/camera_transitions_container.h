#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace engine {
class Camera;
}

namespace salon {

class CameraAutoRotate;
class CameraClamp;

/// The camera of the decorating screens. It glides after a camera point; dragging, coasting and the idle sweep turn
/// the point, which gets its pose back when it is left.
class CameraTransitionsContainer : public Component {
 public:
  Ref<Camera> _mainCamera;
  Ref<Node> _cameraObject;
  /// The point from which the whole salon is seen. It must carry a `CameraClamp`.
  Ref<Node> _defaultUpgradePosition;
  /// On that point.
  Ref<CameraAutoRotate> m_CameraAutoRotate;
  /// Units a second; also the rate at which the field of view is blended.
  float _moveSpeed = 1;
  /// The share of the remaining turn that is made, per second.
  float _rotationSpeed = 1;
  /// How far a drag swings the view.
  float _panSpeed = 1;
  /// While the rig is on.
  std::vector<Ref<Node>> _itemsToHide;
  std::vector<Ref<Node>> _itemsToShow;

  /// Switches the rig on or off. Coming from a piece's variations it keeps the direction of view.
  void init(bool value, bool isClosingVariationDialog);
  /// Follows a camera point, or none, and stops the sweep.
  void SetTarget(Ref<Node> target);
  void SetBackToUpgradeView();
  /// Starts the sweep at once, or after a second's rest.
  void ActivateAutoRotate(bool force);
  void DeactivateAutoRotate();
  Ref<Node> Target() const { return _targetObject; }

  void OnUpdate() override;

 private:
  void Follow(Ref<Node> target);
  void TakeRange(const CameraClamp& range);
  void Approach(Vec3 position, Quat rotation);
  void HandleDrag();
  void Swing(float step);

  bool m_init = false;
  Ref<Node> _targetObject;
  Ref<CameraClamp> _cameraClamp;
  Vec3 _initialPosition{0};
  Quat _initialRotation = kNoRotation;
  /// Of the default point, when the rig was first switched on.
  std::optional<Quat> _startRotation;
  float clampYMin = 0;
  float clampYMax = 0;
  /// The dragged yaw.
  float rotX = 0;
  /// The last step of a drag, which is still to coast.
  std::optional<float> _rotationDirection;
  bool _autoRotate = false;
  Tween _autoRotateTween;
  Tween _extraRotateTween;
};

}  // namespace salon
