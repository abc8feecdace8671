#pragma once

#include "foundation/prelude.h"

namespace engine {
class Camera;
}

namespace salon {

enum class CameraView { Orthographic, Perspective };

/// Blends each element; `t` is clamped to [0, 1].
inline Mat4 MatrixLerp(const Mat4& from, const Mat4& to, float t) { return Lerp(from, to, t); }

/// Changes the projection of its node's camera without a jump, by blending the two matrices.
class PerspectiveSwitcher : public Component {
 public:
  /// Call it before anything else. The camera starts orthographic, at its own size.
  void Initialize();
  /// With a duration of 0 the matrix is put on the camera at once, and the camera's own settings stay as they are.
  void ToggleCameraView(CameraView view, float duration, Ease ease = kDefaultEase);
  /// These take effect at the next toggle.
  void SetOrthoSize(float size) { _orthoSize = size; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

 private:
  Mat4 TargetMatrix() const;
  /// Hands the projection back to the camera's own settings.
  void ResetCameraProjection();

  Ref<Camera> _camera;
  CameraView _cameraView = CameraView::Orthographic;
  float _orthoSize = 0;
  float _fieldOfView = 0;
  Tween _tween;
};

/// A developer's switch: the space key flips the projection of its node's camera.
class PerspectiveSwitcherOld : public Component {
 public:
  float fov = 60;
  float near = 0.3f;
  float far = 1000;
  float orthographicSize = 50;

  void OnUpdate() override;

 private:
  bool orthoOn = true;
  Tween m_Blend;
};

}  // namespace salon
