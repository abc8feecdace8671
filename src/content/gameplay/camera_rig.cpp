/*
 * Builds the camera rig as a tree of nodes and turns framings into poses for it. Both screen
 * cameras hang at a fixed place and pitch below one pivot, so moving the pivot moves both views
 * together. MakePreset therefore works backwards, from what a camera should see to where the pivot
 * must be, and keeps the answer as a node under Presets. BuildCameraRig has to run before the
 * preset functions, which look Presets up by name beside the rig.
 */
#include "content/gameplay/camera_rig.h"

#include "engine/render/camera.h"
#include "engine/render/screen_effects.h"
#include "foundation/layers.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/camera_interaction_controller.h"
#include "gameplay/camera/perspective_switcher.h"

namespace salon {
namespace {

constexpr Vec3 kCameraPlace{0, 0, -kCameraDistance};
constexpr Vec3 kCameraAngles{CameraController::kRestingPitch, 0, 0};
constexpr float kFieldOfView = 30;

/// Both cameras share one pose, so a preset frames the same point for either.
Ref<Camera> AddRigCamera(Ref<Node> pivot, std::string name, float depth, LayerMask layers) {
  const Ref<Camera> camera = pivot->AddChild(std::move(name))->At(kCameraPlace)->Turned(kCameraAngles)->Add<Camera>();
  camera->depth = depth;
  camera->layer_mask = layers;
  camera->background = palette::kBlush;
  camera->field_of_view = kFieldOfView;
  return camera;
}

/// It lies under the salon camera, until the treatment's backdrop raises it.
Ref<Camera> AddMainCamera(Ref<Node> pivot) {
  using namespace layers;
  // Both cameras draw kDefault; the other layers here are left out of the salon camera's mask.
  const LayerMask work =
      MaskOf(kDefault, kIgnoreRaycast, kProcedure, kEyebrowParticle, kLips, kBackdrop, kOfferedAccessory);
  const Ref<Camera> camera = AddRigCamera(pivot, "MainCamera", 0, work);
  camera->Owner()->SetTag("MainCamera");
  camera->orthographic = true;
  camera->orthographic_size = 3;
  camera->far_plane = 100;
  return camera;
}

Ref<Camera> AddSalonCamera(Ref<Node> pivot) {
  using namespace layers;
  const Ref<Camera> camera = AddRigCamera(pivot, "SalonCamera", 1, MaskOf(kDefault, kSalon, kWaitingCustomer));
  camera->near_plane = 2;
  camera->far_plane = 300;
  // Here a customer is a few hundred pixels tall; her meshes were made for the main camera's close-ups.
  camera->model_error = 0.5f;
  return camera;
}

/// Placed at her right foot, it looks down on both feet.
Ref<Node> AddFeetCamera(Ref<Node> rig) {
  constexpr int kPictureSide = 512;
  const Ref<Node> container = rig->AddChild("FeetCamera")->Hidden();
  // Looking 34.5 degrees down, the line of sight falls about 5.2 over the 7.6 units to the
  // container's plane, so it passes some 0.8 below the container's origin.
  const Ref<Camera> camera =
      container->AddChild("Camera")->At({0.5f, 4.4f, -7.6f})->Turned({34.5f, 0, 0})->Add<Camera>();
  camera->layer_mask = MaskOf(layers::kDefault, layers::kSalon, layers::kOfferedAccessory);
  camera->background = palette::kBlush;
  camera->field_of_view = 15.5f;
  camera->model_error = 0.5f;
  camera->target = RenderTexture::Create(kPictureSide, kPictureSide, RenderTexture::Use::Picture);
  return container;
}

// Needs the pivot and both cameras set on the rig, since it copies those references. The single
// scene view takes the live pivot itself as its pose, not a node of its own as a preset does.
void AddInteraction(Ref<CameraController> rig) {
  const Ref<SceneViewTransformData> seat_far = rig->Owner()->Add<SceneViewTransformData>();
  seat_far->ViewType = SceneViewType::SeatFar;
  seat_far->ViewTranform = rig->m_Pivot;
  seat_far->FOV = kFieldOfView;
  seat_far->TransitionDuration = 0;

  const Ref<CameraInteractionController> interaction = rig->Owner()->Add<CameraInteractionController>();
  interaction->_MainCamera = rig->m_MainCamera;
  interaction->_SaloonCamera = rig->m_SalonCamera;
  interaction->_perspectiveSwitcher = rig->m_MainCamera->Owner()->Add<PerspectiveSwitcher>();
  interaction->SceneViewTransforms = {seat_far};
}

}  // namespace

void BuildCameraRig(const GameplayScene& scene) {
  const Ref<Node> root = scene.root->AddChild("Cameras");
  const Ref<CameraController> rig = root->AddChild("Rig")->Add<CameraController>();
  root->AddChild("Presets");
  rig->m_Pivot = rig->Owner()->AddChild("Pivot");
  rig->m_MainCamera = AddMainCamera(rig->m_Pivot);
  rig->m_SalonCamera = AddSalonCamera(rig->m_Pivot);
  rig->postProcessLayer = rig->m_MainCamera->Owner()->Add<Vignette>();
  rig->m_FXAAEffect = rig->m_MainCamera->Owner()->Add<FineEdges>();
  // Hangs under the root and not the pivot, so moving the pivot leaves this camera where it was
  // put.
  rig->m_FeetCameraContainer = AddFeetCamera(root);
  // Far from the salon, where no ray or tool can meet the copy's colliders.
  rig->_hudCharacterContainer = root->AddChild("HudCustomer")->At({-500, 0, 0})->Turned({0, 180, 0});
  rig->isSaloonView = false;
  AddInteraction(rig);
  AddCameraTuningPanel(rig);
  scene.game->cameraController = rig;

  SetStatePreset(rig, CameraController::State::Gameplay, {.focus = {0, -1.3f, 0}, .seconds = 0.5f});
}

CameraInfo MakePreset(Ref<CameraController> rig, std::string name, const Framing& framing) {
  const Quat view = Euler(framing.angles);
  // A camera's rotation is the pivot's times kCameraAngles, so the camera's own pitch is divided
  // out of the wanted view. Framing angles equal to kCameraAngles leave the pivot unturned.
  const Quat pivot = view * glm::inverse(Euler(kCameraAngles));
  // Steps back from the focus along the line of sight. The Gameplay preset, with focus (0, -1.3,
  // 0), pitch 5 and distance 41.3, puts the eye near (0, 2.3, -41.1).
  const Vec3 eye = framing.focus - view * kForward * framing.distance;
  const Ref<Node> pose =
      rig->Owner()->Parent()->Find("Presets")->AddChild(std::move(name))->At(eye - pivot * kCameraPlace);
  pose->SetLocalRotation(pivot);
  return {.m_RefTransform = pose,
          .m_TweenInfo = {framing.seconds, framing.ease},
          .m_MainCameraFOV = framing.field_of_view,
          .m_SaloonCameraFOV = framing.field_of_view,
          .m_ApplyFOVSaloonCamera = true};
}

// Erasing before adding keeps at most one entry for a state; a replaced state moves to the end of
// the list.
void SetStatePreset(Ref<CameraController> rig, GameStateCameraInfo::State state, const Framing& framing) {
  std::erase_if(rig->m_CameraInfos, [state](const GameStateCameraInfo& info) { return info.CameraState == state; });
  rig->m_CameraInfos.push_back({MakePreset(rig, fmt::format("State{}", static_cast<int>(state)), framing), state});
}

}  // namespace salon
