#pragma once

#include <string>

#include "content/gameplay_scene.h"
#include "gameplay/camera/camera_info.h"

namespace salon {

/// How far behind the pivot the cameras sit, and so how far an orthographic view stands from its subject.
inline constexpr float kCameraDistance = 41.3f;

/// What a camera preset shows.
struct Framing {
  /// The point of the world in the middle of the screen.
  Vec3 focus{0};
  /// The camera's angles in the world; a positive pitch looks down.
  Vec3 angles{5, 0, 0};
  /// These two matter only in perspective.
  float distance = kCameraDistance;
  float field_of_view = 30;
  float seconds = 1;
  Ease ease = Ease::InOutSine;
};

/// The pivot with both cameras, the feet camera and the HUD portrait's stand. Sets `game->cameraController`.
void BuildCameraRig(const GameplayScene& scene);

/// The developers' panel of camera sliders, switched off.
void AddCameraTuningPanel(Ref<CameraController> rig);

/// A preset, with a new node under the rig for the pivot's pose.
CameraInfo MakePreset(Ref<CameraController> rig, std::string name, const Framing& framing);
/// Gives a game state its preset, in place of any that it had.
void SetStatePreset(Ref<CameraController> rig, GameStateCameraInfo::State state, const Framing& framing);

}  // namespace salon
