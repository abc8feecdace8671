/*
 * Moves the camera pivot between presets and turns the main camera on it. A request by state,
 * accessory or tool is looked up in the matching list and ends in `MoveTo`, which replaces the
 * tweens of the move before it. Requests come through the public methods or, while the component
 * is enabled, through the event hub. Apart from those moves, each frame either pans the main
 * camera in the hub or eases it back to its resting angles.
 */
#include "gameplay/camera/camera_controller.h"

#include "core/game_manager.h"
#include "engine/render/render_tweens.h"
#include "foundation/events_manager.h"
#include "foundation/performance_optimization.h"
#include "foundation/sounds_controller.h"
#include "gameplay/abstract_procedure.h"
#include "screens/main_menu_view.h"

namespace salon {
namespace {

/// An effect that a device tier has removed stays gone.
void KeepOrRemove(Ref<Component> effect, bool keep) {
  if (!keep) Destroy(effect);
  if (keep && effect) effect->SetEnabled(true);
}

}  // namespace

void JoltFromOrigin(Ref<Node> rig, float strength) {
  // An earlier shake has to end before the position is reset, or it would go on writing its own
  // offsets over the origin. A rig that stood elsewhere loses that position.
  tween::KillAndComplete(rig);
  rig->SetPosition(Vec3{0});
  tween::ShakePosition(rig, Vec3{strength}, 0.1f, {.fade = false});
}

void CameraController::OnEnable() {
  EventsManager.OnSetCameraView.Add(this, &CameraController::SetCameraForTool);
  EventsManager.OnGetHudCharacterContainer.Add(this, &CameraController::GetHudCharacterContainer);
  EventsManager.OnToolSwitched.Add(this, &CameraController::OnToolSwitched);
  PerformanceOptimizationEvents.OnApplySettings.Add(this, &CameraController::ApplyPerformanceSettings);
}

void CameraController::OnDisable() {
  EventsManager.OnSetCameraView.RemoveAll(this);
  EventsManager.OnGetHudCharacterContainer.RemoveAll(this);
  EventsManager.OnToolSwitched.RemoveAll(this);
  PerformanceOptimizationEvents.OnApplySettings.RemoveAll(this);
}

void CameraController::OnStart() { m_Pan.restingAngles = m_MainCamera->Owner()->LocalEuler(); }

void CameraController::OnUpdate() {
  const Ref<MainMenuView> hub = GameManager::Instance()->m_MainMenuView;
  if (hub->inMainMenu && hub->IsComingFromReception()) {
    m_Pan.Turn(m_MainCamera->Owner(), m_MaxPanAmount, false);
  } else {
    SettleMainCamera();
  }
}

void CameraController::SettleMainCamera() {
  constexpr float kDegreesPerSecond = 10;
  constexpr Vec3 kRest{kRestingPitch, 0, 0};
  Vec3 angles = m_MainCamera->Owner()->LocalEuler();
  for (int axis = 0; axis < 3; ++axis) {
    // `SignedDegrees` gives the turn the short way round: a yaw of 350 counts as -10 and climbs to
    // 0. In a frame of 0.02 s an axis moves by at most 0.2 degrees, and it stops at its goal
    // without overshooting.
    angles[axis] = MoveTowards(SignedDegrees(angles[axis]), kRest[axis], kDegreesPerSecond * Time.Delta());
  }
  m_MainCamera->Owner()->SetLocalEuler(angles);
}

const GameStateCameraInfo* CameraController::GetCameraInfo(State state) const {
  const auto info = std::ranges::find(m_CameraInfos, state, &GameStateCameraInfo::CameraState);
  return info == m_CameraInfos.end() ? nullptr : &*info;
}

void CameraController::SetCameraState(State state, bool setCameraInstantly) {
  const GameStateCameraInfo* info = GetCameraInfo(state);
  if (!info) return;
  SetCameraState(*info, setCameraInstantly);
  // Recorded once a preset has been found. Accessories and tools with their own preset do not pass
  // through here, so `CurrentCameraState` goes on naming the last game state while they are shown.
  cameraState = state;
}

void CameraController::SetCameraState(const CameraInfo& info, bool setCameraInstantly) {
  MoveTo(info, setCameraInstantly ? 0 : info.m_TweenInfo.m_Duration, true);
  SoundsController::PlaySound(SoundType::SceneTransition);
}

void CameraController::SetCameraState(AccessoryType type) {
  LogError("type: {}", type == AccessoryType::Anklet ? "Anklet" : "Ring");
  auto info = std::ranges::find(m_AccessoriesInfo, type, &AcceessoriesStateCameraInfo::Type);
  if (info == m_AccessoriesInfo.end()) {
    LogError("Camera State Found Null");
    info = m_AccessoriesInfo.begin();
  }
  // With an empty list the fallback to the first preset is still the end iterator, from which
  // nothing may be read.
  if (info != m_AccessoriesInfo.end()) SetCameraState(*info, false);
}

void CameraController::SetCameraForTool(ToolType type) {
  const auto info = std::ranges::find(m_ToolInfos, type, &ToolStateCameraInfo::m_ToolType);
  if (info == m_ToolInfos.end()) {
    LogError("No camera info details found for {}", ToString(type));
    // The fallback is a full state change: unlike a tool's own preset, it records the state, plays
    // the transition sound and may change the salon camera's field of view.
    SetCameraState(State::Gameplay, false);
    return;
  }
  MoveTo(*info, info->m_TweenInfo.m_Duration, false);
}

void CameraController::MoveTo(const CameraInfo& info, float seconds, bool withSalonCamera) {
  // Without this, the last move would keep pulling the pivot and the fields of view towards the
  // old preset.
  for (const Tween& move : m_Tweens) move.Kill();
  m_Tweens.clear();
  if (info.m_ApplyFOVMainCamera) m_Tweens.push_back(tween::FieldOfView(m_MainCamera, info.m_MainCameraFOV, seconds));
  if (info.m_ApplyFOVSaloonCamera && withSalonCamera) {
    m_Tweens.push_back(tween::FieldOfView(m_SalonCamera, info.m_SaloonCameraFOV, seconds));
  }
  // The node's pose is read once, as the move starts; if the node moves later, the pivot does not
  // follow it.
  m_Tweens.push_back(tween::Move(m_Pivot, info.m_RefTransform->Position(), seconds));
  m_Tweens.push_back(tween::RotateTo(m_Pivot, info.m_RefTransform->Rotation(), seconds));
  for (const Tween& move : m_Tweens) move.Ease(info.m_TweenInfo.m_EasyType);
}

void CameraController::Shake(float strength) { JoltFromOrigin(Owner(), strength); }

void CameraController::ShakeCam(float time, float strength, int vibrato) {
  tween::ShakePosition(m_Pivot, Vec3{strength}, time, {.vibrato = vibrato});
}

void CameraController::SetSaloonCameraState(bool state) { m_SalonCamera->Owner()->SetActive(state); }

void CameraController::UpdateFeetCamera(bool state, Vec3 position) {
  m_FeetCameraContainer->SetActive(state);
  if (state) m_FeetCameraContainer->SetPosition(position);
}

void CameraController::OnToolSwitched(Ref<AbstractProcedure> procedure) { SetTool(procedure->CurrentTool()); }

void CameraController::ApplyPerformanceSettings(const PerformanceSettings& settings) {
  KeepOrRemove(postProcessLayer, settings.PostProccesing);
  KeepOrRemove(m_FXAAEffect, settings.FXAAEffect);
}

}  // namespace salon
