#pragma once

#include <optional>
#include <vector>

#include "foundation/prelude.h"
#include "gameplay/camera/tilt_pan.h"
#include "gameplay/camera/view_transform_data.h"

namespace engine {
class Camera;
}

namespace salon {

class PerspectiveSwitcher;

/// Zooms the main camera for the current tool, switches its projection, answers the hub's camera requests, and pans the
/// salon camera while the salon view is up.
class CameraInteractionController : public Component {
 public:
  Ref<Camera> _SaloonCamera;
  Ref<Camera> _MainCamera;
  Ref<PerspectiveSwitcher> _perspectiveSwitcher;
  /// One must be `SeatFar`, with which the game starts.
  std::vector<Ref<SceneViewTransformData>> SceneViewTransforms;
  /// The salon camera's least and most yaw, and how far a drag may pull it beyond; degrees.
  Vec2 m_MaxPanAmount{-15, 5};
  float m_PanElasticity = 2;

  /// A tool view stays current, and scene views are ignored, until this is called with nothing.
  void SetCameraViewTransform(Ref<ViewTransformData> data);
  /// Returns the length of the transition; a type without a view is ignored.
  float OnSetSceneView(SceneViewType type);
  SceneViewType GetCurrentSceneViewType() const;

  void MoveCameraToGameplay(const ViewPoint& point);
  void SetSaloonView(const ViewPoint& point);
  void SetGameEndState();
  void SetToolsCabinetView(bool state);
  void SetCameraAngleWithTranform(Ref<Node> target);
  /// Leaves the salon view, if that is up, and returns the seconds to wait for it.
  float SaloonToGameCameraTransition(const Callback<>& callback);
  void SetSaloonCameraState(bool state);
  void Shake(float strength);

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void ShowSceneView(Ref<SceneViewTransformData> view);
  void ApplyViewPoint(const ViewPoint& point);
  void Zoom();
  void SetOrthoSize(float size);
  void SetToPerspective(float fov);
  void ResetCamera();
  void OnDrag(Vec2 delta);

  std::optional<CameraToolControlsData> _ToolControlsData;
  /// A tool holds the zoom in.
  bool _toolHasControl = false;
  /// Kept as a flag, because the view itself leaves with its customer.
  bool m_IsToolViewCurrent = false;
  Ref<SceneViewTransformData> _currentSceneViewTranformData;
  SceneViewType _previousSceneViewType = SceneViewType::Saloon;
  TiltPan m_Pan;
};

}  // namespace salon
