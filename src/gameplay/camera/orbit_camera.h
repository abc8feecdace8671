#pragma once

#include <vector>

#include "engine/ui/pointer_handler.h"
#include "foundation/prelude.h"

namespace engine {
class Camera;
}

namespace salon {

/// The pivot of the phone's camera: a drag turns it within limits, and a pinch or the wheel zooms. Angles are degrees.
class cameraController : public Component {
 public:
  /// The seconds in which it would reach its goal at its starting speed.
  float rotationSpeed = 5;
  float _panSpeed = 0;
  float clampHorizontalMin = 0;
  float clampHorizontalMax = 0;
  float clampVerticalMin = 0;
  float clampVerticalMax = 0;

  Ref<Camera> fgCamera;
  float zoomSpeed = 1;
  float maxFOV = 70;
  float minFOV = 5;
  /// They turn with the camera.
  std::vector<Ref<Node>> targets;

  /// The view that every opening starts from.
  float defaultFOV = 0;
  float defaultRotVertical = 0;
  float defaultRotHorizontal = 0;

  /// The yaw and the pitch that it turns towards.
  float rotHorizontal = 0;
  float rotVertical = 0;

  /// Follows this frame's movement of a lone finger.
  void OnDrag();
  /// A positive delta widens the view.
  void Zoom(float delta, float speed);
  /// Its angles in the world, each in (-180, 180].
  Vec3 correctedEulerAngle() const;

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
};

/// A widget whose drags turn an orbit camera.
class OrbitDragArea : public PointerHandler {
 public:
  Ref<cameraController> orbit;

  bool TakesDrag() const override { return true; }
  void OnDrag(const PointerEvent&) override { orbit->OnDrag(); }
};

}  // namespace salon
