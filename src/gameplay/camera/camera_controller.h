#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "foundation/singleton.h"
#include "gameplay/camera/camera_info.h"
#include "gameplay/camera/tilt_pan.h"

namespace engine {
class Camera;
}

namespace salon {

class AbstractProcedure;
class AbstractTool;
struct PerformanceSettings;

/// The camera rig. Nobody places a camera by hand: the game asks for a preset, and the rig moves the pivot that carries
/// both cameras. The last request wins.
class CameraController : public Singleton<CameraController> {
 public:
  using State = GameStateCameraInfo::State;
  /// Outside the hub the main camera always settles at this local pitch, in degrees.
  static constexpr float kRestingPitch = 5;

  Ref<Node> m_Pivot;
  /// The room, in perspective; and the customer with the tools, orthographic.
  Ref<Camera> m_SalonCamera;
  Ref<Camera> m_MainCamera;
  /// Frames the feet for the level-end picture.
  Ref<Node> m_FeetCameraContainer;
  /// Parent of the customer's copy that the HUD shows.
  Ref<Node> _hudCharacterContainer;
  /// Effects that a slow device goes without.
  Ref<Component> m_FXAAEffect;
  Ref<Component> postProcessLayer;

  std::vector<GameStateCameraInfo> m_CameraInfos;
  std::vector<ToolStateCameraInfo> m_ToolInfos;
  std::vector<AcceessoriesStateCameraInfo> m_AccessoriesInfo;
  /// The least and most yaw of the tilt pan, in degrees.
  Vec2 m_MaxPanAmount{-15, 2.5f};

  Ref<AbstractTool> m_CurrentTool;
  bool isSaloonView = true;
  /// The salon-upgrade menu is open.
  bool isUpgradeView = false;

  /// Does nothing for a state without a preset.
  void SetCameraState(State state, bool setCameraInstantly);
  void SetCameraState(const CameraInfo& info, bool setCameraInstantly);
  void SetCameraState(AccessoryType type);
  /// A tool without a preset gets the `Gameplay` state.
  void SetCameraForTool(ToolType type);
  /// Null for a state without a preset.
  const GameStateCameraInfo* GetCameraInfo(State state) const;
  State CurrentCameraState() const { return cameraState; }

  /// A jolt of the whole rig, a tenth of a second long.
  void Shake(float strength);
  void ShakeCam(float time, float strength, int vibrato);
  /// The seconds that the hub waits before it leaves the salon.
  float SaloonToGameCameraTransition() const { return isSaloonView ? 1.0f : 0.0f; }
  void SetSaloonCameraState(bool state);
  void UpdateFeetCamera(bool state, Vec3 position);
  void SetTool(Ref<AbstractTool> tool) { m_CurrentTool = tool; }
  Ref<Node> GetHudCharacterContainer() const { return _hudCharacterContainer; }

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void MoveTo(const CameraInfo& info, float seconds, bool withSalonCamera);
  void SettleMainCamera();
  void OnToolSwitched(Ref<AbstractProcedure> procedure);
  void ApplyPerformanceSettings(const PerformanceSettings& settings);

  std::vector<Tween> m_Tweens;
  State cameraState = State::MainMenu;
  TiltPan m_Pan;
};

/// Puts `rig` back at the world origin and shakes it for a tenth of a second.
void JoltFromOrigin(Ref<Node> rig, float strength);

}  // namespace salon
