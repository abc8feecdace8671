/*
 * Changes a camera between perspective and orthographic by blending its projection matrix.
 * `ToggleCameraView` works out the matrix of the new view and lays the blend over the camera's own
 * settings; when the blend completes, `ResetCameraProjection` removes that matrix and sets the
 * camera up for the view. `Initialize` must run first, as it finds the camera. A second, separate
 * component switches on the space key.
 */
#include "gameplay/camera/perspective_switcher.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace salon {
namespace {

constexpr float kPerspectiveNear = 0.3f;
constexpr float kOrthographicNear = 16.5f;

/// Blends from whatever the camera shows now, which may be half a blend.
Tween BlendProjection(Ref<Component> owner, Ref<Camera> camera, const Mat4& to, float seconds) {
  // The starting matrix is captured once, when the blend is made, and not read again as it runs.
  return tween::Value(owner, 0.0f, 1.0f, seconds, [camera, from = camera->ProjectionMatrix(), to](float share) {
    camera->projection = MatrixLerp(from, to, share);
  });
}

}  // namespace

void PerspectiveSwitcher::Initialize() {
  _camera = Owner()->Get<Camera>();
  _orthoSize = _camera->orthographic_size;
  ResetCameraProjection();
}

Mat4 PerspectiveSwitcher::TargetMatrix() const {
  if (_cameraView == CameraView::Perspective) {
    return Camera::PerspectiveMatrix(_fieldOfView, _camera->Aspect(), kPerspectiveNear, _camera->far_plane);
  }
  return Camera::OrthographicMatrix(_orthoSize, _camera->Aspect(), kOrthographicNear, _camera->far_plane);
}

void PerspectiveSwitcher::ToggleCameraView(CameraView view, float duration, Ease ease) {
  _cameraView = view;
  // An older blend would otherwise keep writing its matrix and reset the projection when it
  // completes.
  _tween.Kill();
  if (duration == 0) {
    _camera->projection = TargetMatrix();
    return;
  }
  _tween = BlendProjection(this, _camera, TargetMatrix(), duration).Ease(ease).OnComplete([this] {
    ResetCameraProjection();
  });
}

void PerspectiveSwitcher::ResetCameraProjection() {
  _camera->orthographic = _cameraView == CameraView::Orthographic;
  _camera->projection.reset();
  if (_camera->orthographic) {
    _camera->orthographic_size = _orthoSize;
  } else {
    _camera->field_of_view = _fieldOfView;
  }
}

void PerspectiveSwitcherOld::OnUpdate() {
  constexpr float kSeconds = 0.3f;
  constexpr float kSteepness = 8;
  if (!Input.KeyPressed("Space")) return;

  orthoOn = !orthoOn;
  const Ref<Camera> camera = Owner()->Get<Camera>();
  const Mat4 target = orthoOn ? Camera::OrthographicMatrix(orthographicSize, camera->Aspect(), near, far)
                              : Camera::PerspectiveMatrix(fov, camera->Aspect(), near, far);
  m_Blend.Kill();
  // The curves mirror each other in time, so going back retraces the way there. Towards
  // orthographic, 57% of the change is done after a tenth of the time; towards perspective, 57% is
  // still to come when a tenth of the time is left.
  m_Blend = BlendProjection(this, camera, target, kSeconds).Curve([reverse = orthoOn](float progress) {
    return reverse ? 1 - std::pow(1 - progress, kSteepness) : std::pow(progress, kSteepness);
  });
}

}  // namespace salon
