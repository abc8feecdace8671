#pragma once

#include "foundation/prelude.h"

namespace salon {

/// Marks a point of the upgrade camera.
class CameraClamp : public Component {
 public:
  /// The yaw to which the view may swing here, in degrees between -180 and 180.
  float yMin = 0;
  float yMax = 0;
  float FOVValue = 45;
};

/// Sweeps its node's yaw to and fro.
class CameraAutoRotate : public Component {
 public:
  Ref<CameraClamp> _cameraBounds;
  /// The share of each step that is taken, per second.
  float _panSpeed = kFramesPerSecond;
  /// Degrees a second.
  float _panStep = 5;

  void StartAutoRotation() { _canPan = true; }
  void StopAutoRotation() { _canPan = false; }

  void OnLateUpdate() override;

 private:
  bool _followMin = false;
  bool _canPan = false;
};

/// Turns a node as the device is turned.
class GyroParallax : public Component {
 public:
  Ref<Node> m_target;

  void OnUpdate() override;
};

}  // namespace salon
