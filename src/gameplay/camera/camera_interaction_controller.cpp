/*
 * Chooses what the main and salon cameras show from view data that arrives through the event hub
 * or direct calls. `SetCameraViewTransform` sorts that data: a tool view brings its zoom settings
 * and locks scene views out, a scene view is shown if no tool view is current, and nothing ends
 * the tool view and shows the last scene view again. The current scene view then decides the work
 * of each frame: the salon view pans the salon camera, and the others, except the tools cabinet,
 * zoom the main camera if there are zoom settings.
 */
#include "gameplay/camera/camera_interaction_controller.h"

#include "engine/input/input.h"
#include "engine/render/render_tweens.h"
#include "foundation/events_manager.h"
#include "foundation/sounds_controller.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/perspective_switcher.h"
#include "gameplay/input_manager.h"

namespace salon {
namespace {

constexpr float kResizeSeconds = 0.2f;
constexpr float kProjectionSeconds = 1;
/// An easing zoom ends once what is left of it would move the edge of the picture by less than this many of the
/// screen's virtual pixels. It would otherwise creep on for seconds, too little to be seen, and the still picture
/// could not be kept meanwhile.
constexpr float kZoomRestPixels = 0.25f;

}  // namespace

void CameraInteractionController::OnEnable() {
  using Self = CameraInteractionController;
  auto& hub = EventsManager;
  hub.OnGetProcedureCamera.Add(this, [this] { return _MainCamera; });
  hub.OnGetCameraRefs.Add(this, [this] { return CameraRefsEventData{_MainCamera, _SaloonCamera}; });
  hub.OnSetProcedureOrthoSize.Add(this, &Self::SetOrthoSize);
  hub.OnSetCameraViewTransformData.Add(this, [this](const auto& data) { SetCameraViewTransform(data.ViewTransform); });
  // The duration sent with the request is not used; `SetToPerspective` has fixed lengths of its
  // own.
  hub.OnSetCameraToPerspective.Add(this, [this](float fov, float /*duration*/) { SetToPerspective(fov); });
  hub.OnResetCamera.Add(this, &Self::ResetCamera);
  hub.OnSetSceneViewType.Add(this, &Self::OnSetSceneView);
  hub.OnGetCurrentSceneViewType.Add(this, &Self::GetCurrentSceneViewType);
  hub.OnSetCameraToPreviousSceneViewType.Add(this, [this] { OnSetSceneView(_previousSceneViewType); });
  hub.OnToolHasCameraControl.Add(this, [this](bool hasControl) { _toolHasControl = hasControl; });
  hub.OnSetCameraToolControlsData.Add(this,
                                      [this](const auto& data) { _ToolControlsData = *data.CameraToolControlsData; });
  InputManager.OnDrag.Add(this, &Self::OnDrag);
}

void CameraInteractionController::OnDisable() {
  // The lambdas were added under `this` as well, so one call per event removes them. An event
  // added in `OnEnable` must also be listed here, or it would still call this component after it
  // is disabled.
  const auto leave = [this](auto&... events) { (events.RemoveAll(this), ...); };
  auto& hub = EventsManager;
  leave(hub.OnGetProcedureCamera, hub.OnGetCameraRefs, hub.OnSetProcedureOrthoSize, hub.OnSetCameraViewTransformData,
        hub.OnSetCameraToPerspective, hub.OnResetCamera, hub.OnSetSceneViewType, hub.OnGetCurrentSceneViewType,
        hub.OnSetCameraToPreviousSceneViewType, hub.OnToolHasCameraControl, hub.OnSetCameraToolControlsData,
        InputManager.OnDrag);
}

void CameraInteractionController::OnStart() {
  // The switcher has to find its camera and read its size before the first view is applied through
  // it.
  _perspectiveSwitcher->Initialize();
  m_Pan.restingAngles = _SaloonCamera->Owner()->LocalEuler();
  OnSetSceneView(SceneViewType::SeatFar);
}

void CameraInteractionController::OnUpdate() {
  const SceneViewType view = GetCurrentSceneViewType();
  if (view == SceneViewType::Saloon) {
    m_Pan.Turn(_SaloonCamera->Owner(), m_MaxPanAmount, true);
  } else if (view != SceneViewType::ToolsCabinet && _ToolControlsData) {
    Zoom();
  }
}

void CameraInteractionController::Zoom() {
  const CameraToolControlsData& controls = *_ToolControlsData;
  const bool working = Input.Held() && InputManager.ToolsCanFunction;
  // A tool that has control zooms in without a touch. Otherwise it takes a held touch, tools that
  // may work, and one of the two flags.
  const bool zoomIn = _toolHasControl || (working && (controls.IsCameraDynamics || controls.IsToolZooming));
  float& size = _MainCamera->orthographic_size;
  const float goal = zoomIn ? controls.ToolZoom : controls.NormalZoom;
  size = Lerp(size, goal, Time.Delta() * controls.ZoomSpeed);
  // The size is half the picture's height, so the gap in pixels is the size's error divided by
  // `goal`, times half the screen's height; both sides are multiplied by `goal` to save the
  // division. On a screen 2000 high, a goal of 2.2 is taken once the size is within 0.00055 of it.
  // `Lerp` alone covers just a share of the gap each frame.
  if (std::abs(size - goal) * kScreenSize.y / 2 < kZoomRestPixels * goal) size = goal;
}

void CameraInteractionController::OnDrag(Vec2 delta) {
  constexpr float kDegreesPerPixel = 0.025f;
  float& yaw = m_Pan.restingAngles.y;
  // A drag of 100 pixels to the right takes 2.5 degrees off the yaw. With the default limits it
  // stays between -17 and 7. This changes the pan's resting yaw and not the camera itself, which
  // `OnUpdate` pans in the salon view alone.
  yaw = std::clamp(yaw - kDegreesPerPixel * delta.x, m_MaxPanAmount.x - m_PanElasticity,
                   m_MaxPanAmount.y + m_PanElasticity);
}

SceneViewType CameraInteractionController::GetCurrentSceneViewType() const {
  return _currentSceneViewTranformData ? _currentSceneViewTranformData->ViewType : SceneViewType::Saloon;
}

float CameraInteractionController::OnSetSceneView(SceneViewType type) {
  for (const Ref<SceneViewTransformData>& view : SceneViewTransforms) {
    // The first view of a type is taken, so a second one of the same type in the list is never
    // reached.
    if (view->ViewType != type) continue;
    SetCameraViewTransform(view);
    return view->TransitionDuration;
  }
  return 0;
}

void CameraInteractionController::SetCameraViewTransform(Ref<ViewTransformData> data) {
  if (const auto toolView = data.As<ToolViewTransformData>()) {
    _ToolControlsData = toolView->CameraToolControls;
    ApplyViewPoint(toolView->GetViewPoint());
    m_IsToolViewCurrent = true;
  } else if (const auto sceneView = data.As<SceneViewTransformData>()) {
    // A scene view that comes during a tool view is dropped and not kept for later: when the tool
    // view ends, the scene view from before it returns.
    if (!m_IsToolViewCurrent) ShowSceneView(sceneView);
  } else {
    _ToolControlsData.reset();
    m_IsToolViewCurrent = false;
    // This needs a scene view to have been shown already, which `OnStart` sees to with `SeatFar`.
    ShowSceneView(_currentSceneViewTranformData);
  }
}

void CameraInteractionController::ShowSceneView(Ref<SceneViewTransformData> view) {
  const ViewPoint point = view->GetViewPoint();
  if (view->ViewType == SceneViewType::Saloon) {
    SetSaloonView(point);
  } else if (view->ViewType == SceneViewType::Gameplay) {
    MoveCameraToGameplay(point);
  } else {
    ApplyViewPoint(point);
  }
  tween::Kill(_SaloonCamera);
  tween::FieldOfView(_SaloonCamera, view->FOV, view->TransitionDuration);
  // Must come before the next line, as it reads the view that is about to be replaced. Going from
  // `Saloon` to `SeatFar` stores `Saloon`; going back then stores `SeatFar`, so repeated requests
  // for the previous view switch between the two.
  _previousSceneViewType = GetCurrentSceneViewType();
  _currentSceneViewTranformData = view;
}

void CameraInteractionController::ApplyViewPoint(const ViewPoint& point) {
  // A resize or field-of-view tween that is still running would write over the value set below.
  tween::Kill(_MainCamera);
  if (point.IsToolViewPoint) {
    _perspectiveSwitcher->SetOrthoSize(point.OrthographicSize);
  } else {
    _perspectiveSwitcher->SetFieldOfView(point.FieldOfView);
  }
}

void CameraInteractionController::MoveCameraToGameplay(const ViewPoint& point) {
  ApplyViewPoint(point);
  SoundsController::PlaySound(SoundType::SceneTransition);
}

void CameraInteractionController::SetSaloonView(const ViewPoint& point) {
  ApplyViewPoint(point);
  m_Pan.ForgetTilt();
}

void CameraInteractionController::SetGameEndState() {
  OnSetSceneView(SceneViewType::SeatFar);
  SoundsController::PlaySound(SoundType::SceneTransition);
}

void CameraInteractionController::SetToolsCabinetView(bool state) {
  // The view is tested before it is switched, because after that it would be the cabinet. Closing
  // leaves the view as it is, and turns the main camera back on here only if the salon view is
  // already current again.
  if (GetCurrentSceneViewType() == SceneViewType::Saloon) _MainCamera->Owner()->SetActive(!state);
  if (state) {
    OnSetSceneView(SceneViewType::ToolsCabinet);
    tween::RotateLocalTo(_SaloonCamera->Owner(), kNoRotation, 0.5f);
  }
  SoundsController::PlaySound(SoundType::SceneTransition);
}

void CameraInteractionController::SetCameraAngleWithTranform(Ref<Node> target) {
  const Ref<Node> camera = _SaloonCamera->Owner();
  const Vec3 toTarget = WithY(target->Position() - camera->Position(), 0);
  const float side = glm::cross(camera->Forward(), toTarget).y < 0 ? -1.0f : 1.0f;
  tween::RotateLocal(camera, {0, camera->LocalEuler().y - side * Angle(camera->Forward(), toTarget), 0}, 0.8f);
}

float CameraInteractionController::SaloonToGameCameraTransition(const Callback<>& callback) {
  if (GetCurrentSceneViewType() != SceneViewType::Saloon) return 0;
  // The event comes back to this component's own handler, which shows the previous view. The
  // callback runs right after it, before the returned second has passed; outside the salon view it
  // is not called at all.
  EventsManager.DoFireSetCameraToPreviousSceneViewTypeEvent();
  callback();
  return 1;
}

void CameraInteractionController::SetSaloonCameraState(bool state) { _SaloonCamera->Owner()->SetActive(state); }

void CameraInteractionController::Shake(float strength) { JoltFromOrigin(Owner(), strength); }

void CameraInteractionController::SetOrthoSize(float size) {
  tween::OrthographicSize(_MainCamera, size, kResizeSeconds);
}

void CameraInteractionController::SetToPerspective(float fov) {
  constexpr float kFieldOfViewSeconds = 2;
  _perspectiveSwitcher->ToggleCameraView(CameraView::Perspective, kProjectionSeconds);
  tween::FieldOfView(_MainCamera, fov, kFieldOfViewSeconds);
}

void CameraInteractionController::ResetCamera() {
  _perspectiveSwitcher->ToggleCameraView(CameraView::Orthographic, kProjectionSeconds);
  _MainCamera->near_plane = 0.3f;
  _MainCamera->far_plane = 100;
  SetOrthoSize(5);
}

}  // namespace salon
