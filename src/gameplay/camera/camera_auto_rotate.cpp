/*
 * Turns nodes by themselves or with the device: one component swings the yaw between two bounds
 * once started, the other copies the device's attitude to a target in every frame.
 */
#include "gameplay/camera/camera_auto_rotate.h"

#include "engine/input/input.h"

namespace salon {

void CameraAutoRotate::OnLateUpdate() {
  if (!_canPan) return;
  const Vec3 angles = Owner()->LocalEuler();
  const float step = Time.Delta() * (_followMin ? -_panStep : _panStep);
  // The signed form lets bounds straddle zero: a stored 350 becomes -10, which a range of -20 to
  // 20 accepts.
  const float yaw = std::clamp(SignedDegrees(angles.y) + step, _cameraBounds->yMin, _cameraBounds->yMax);
  Owner()->SetLocalRotation(Slerp(Owner()->LocalRotation(), Euler(WithY(angles, yaw)), _panSpeed * Time.Delta()));
  // Turns back when the yaw aimed for meets the bound, even if the blended rotation still lags
  // behind.
  if (_followMin ? yaw <= _cameraBounds->yMin : yaw >= _cameraBounds->yMax) _followMin = !_followMin;
}

void GyroParallax::OnUpdate() {
  if (!m_target) return;
  // The device's frame is right-handed.
  const Quat attitude = Input.Attitude();
  m_target->SetRotation(Quat{-attitude.w, attitude.x, attitude.y, -attitude.z});
}

}  // namespace salon
