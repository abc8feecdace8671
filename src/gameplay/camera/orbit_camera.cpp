/*
 * Turns a pivot, and the nodes listed with it, towards a goal yaw and pitch. Drags only shift that
 * goal; `OnUpdate` limits it and turns the nodes part of the way each frame, so the view trails
 * the finger. Zooming changes the field of view directly.
 */
#include "gameplay/camera/orbit_camera.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace salon {
namespace {

/// The pixels by which two fingers have closed in this frame, or else the wheel's turn.
float ZoomGesture() {
  if (Input.TouchCount() != 2) return Input.Wheel();
  const Touch& first = Input.Touches()[0];
  const Touch& second = Input.Touches()[1];
  // The position less its delta is where a finger was a frame ago. Fingers that close from 300 to
  // 280 pixels give 20, which widens the view.
  return glm::distance(first.position - first.delta, second.position - second.delta) -
         glm::distance(first.position, second.position);
}

}  // namespace

void cameraController::OnEnable() {
  Input.SetMultiTouch(true);
  rotHorizontal = defaultRotHorizontal;
  rotVertical = defaultRotVertical;
  fgCamera->field_of_view = std::clamp(defaultFOV, minFOV, maxFOV);
}

void cameraController::OnStart() {
  rotHorizontal = correctedEulerAngle().y;
  rotVertical = correctedEulerAngle().x;
}

void cameraController::OnUpdate() {
  if (const float delta = ZoomGesture(); delta != 0) Zoom(delta, zoomSpeed);
  // The limits are applied here, before the goal is used, so they hold for whatever has written
  // these public fields.
  rotHorizontal = std::clamp(rotHorizontal, clampHorizontalMin, clampHorizontalMax);
  rotVertical = std::clamp(rotVertical, clampVerticalMin, clampVerticalMax);

  const Quat goal = Euler(rotVertical, rotHorizontal, 0);
  const auto turn = [&](Ref<Node> node) {
    // A larger `rotationSpeed` turns more slowly: at 5, a frame of 0.02 s covers 0.4% of the
    // remaining turn. It must not be 0.
    node->SetRotation(Lerp(node->Rotation(), goal, Time.Delta() / rotationSpeed));
  };
  turn(Owner());
  for (const Ref<Node>& target : targets) turn(target);
}

void cameraController::OnDrag() {
  if (Input.TouchCount() != 1) return;
  const Vec2 turn = glm::radians(Input.Touches()[0].delta * (_panSpeed / -10));
  rotHorizontal += turn.x;
  rotVertical += turn.y;
}

void cameraController::Zoom(float delta, float speed) {
  fgCamera->field_of_view = std::clamp(fgCamera->field_of_view + delta * speed * Time.Delta(), minFOV, maxFOV);
}

Vec3 cameraController::correctedEulerAngle() const {
  const Vec3 angles = Owner()->Euler();
  return {SignedDegrees(angles.x), SignedDegrees(angles.y), SignedDegrees(angles.z)};
}

}  // namespace salon
