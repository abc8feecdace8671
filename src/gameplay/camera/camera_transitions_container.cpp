/*
 * Glides a camera after a point in the scene. Drags, the coasting after them and the idle sweep
 * turn the point and not the camera, which catches up in `Approach`. `Follow` gives a point its
 * pose back when it is left and takes the yaw limits for the next one. `init` has to switch the
 * rig on first: that starts the updates and follows the default point, whose `CameraClamp`
 * supplies the field of view that `Approach` reads.
 */
#include "gameplay/camera/camera_transitions_container.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/events_manager.h"
#include "foundation/tween_ext.h"
#include "gameplay/camera/camera_auto_rotate.h"
#include "gameplay/input_manager.h"

namespace salon {
namespace {

/// How long the view coasts after a drag, and rests before the sweep.
constexpr float kRestSeconds = 1;
/// To either side of a point without a `CameraClamp`.
constexpr float kDefaultSwing = 10;

float YawOf(Ref<Node> node) { return SignedDegrees(node->Euler().y); }

}  // namespace

void CameraTransitionsContainer::init(bool value, bool isClosingVariationDialog) {
  m_init = value;
  if (!value) {
    Follow({});
  } else if (isClosingVariationDialog) {
    // The followed point is moved, and its rotation is left alone so that the view keeps its
    // direction. A point must be current here.
    _targetObject->SetPosition(_defaultUpgradePosition->Position());
    TakeRange(*_defaultUpgradePosition->Get<CameraClamp>());
  } else {
    // Stored the first time only, since `SetBackToUpgradeView` turns the default point later. Each
    // normal opening starts from this rotation again.
    if (!_startRotation) _startRotation = _defaultUpgradePosition->Rotation();
    _defaultUpgradePosition->SetRotation(*_startRotation);
    Follow(_defaultUpgradePosition);
    ActivateAutoRotate(true);
  }
  EventsManager.DoFireUpdateWaitingAreaBlurStateEvent(value);
  for (const Ref<Node>& item : _itemsToShow) item->SetActive(value);
  for (const Ref<Node>& item : _itemsToHide) item->SetActive(!value);
}

void CameraTransitionsContainer::SetTarget(Ref<Node> target) {
  Follow(target);
  DeactivateAutoRotate();
}

void CameraTransitionsContainer::SetBackToUpgradeView() {
  DeactivateAutoRotate();
  // Copied before `Follow`, which resets the point being left and would lose the direction of
  // view.
  _defaultUpgradePosition->SetRotation(_targetObject->Rotation());
  Follow(_defaultUpgradePosition);
  ActivateAutoRotate(false);
}

void CameraTransitionsContainer::Follow(Ref<Node> target) {
  // Following the same point again must not store its turned pose as the one to give back.
  if (target == _targetObject) return;
  // A coast acts on whichever point is current, so it would go on to turn the new one.
  _extraRotateTween.Kill();
  if (_targetObject) {
    _targetObject->SetPosition(_initialPosition);
    _targetObject->SetRotation(_initialRotation);
  }
  _targetObject = target;
  if (!target) return;

  _initialPosition = target->Position();
  _initialRotation = target->Rotation();
  rotX = YawOf(target);
  // A point with a yaw of 350 counts as -10 and may swing from -20 to 0, unless it has a range of
  // its own.
  clampYMin = rotX - kDefaultSwing;
  clampYMax = rotX + kDefaultSwing;
  if (const Ref<CameraClamp> range = target->Get<CameraClamp>()) {
    TakeRange(*range);
    _cameraClamp = range;
  }
}

void CameraTransitionsContainer::TakeRange(const CameraClamp& range) {
  clampYMin = range.yMin;
  clampYMax = range.yMax;
}

void CameraTransitionsContainer::ActivateAutoRotate(bool force) {
  const auto sweep = [this] {
    _autoRotate = true;
    m_CameraAutoRotate->StartAutoRotation();
  };
  if (force) return sweep();

  const float yaw = std::nearbyint(_cameraObject->Euler().y);
  const bool at_bound = yaw == clampYMin || yaw == clampYMax;
  _autoRotateTween.Kill();
  _autoRotateTween = tween::DelayedCall(this, at_bound ? 0 : kRestSeconds, sweep).Unscaled();
}

void CameraTransitionsContainer::DeactivateAutoRotate() {
  _autoRotateTween.Kill();
  _autoRotate = false;
  m_CameraAutoRotate->StopAutoRotation();
}

void CameraTransitionsContainer::OnUpdate() {
  if (!m_init || (Input.Held() && InputManager.IsPointerOverUIObject(Input.PointerPosition()))) return;
  if (!_targetObject) return Approach(Vec3{0}, kNoRotation);

  Approach(_targetObject->Position(), _targetObject->Rotation());
  if (Input.Pressed()) {
    // The sweep may have turned the point since the last drag; with the old yaw, the first step of
    // this drag would make the view jump.
    rotX = YawOf(_targetObject);
    DeactivateAutoRotate();
  } else if (Input.Released()) {
    ActivateAutoRotate(false);
  }
  HandleDrag();
  if (_autoRotate) return;
  _targetObject->SetEuler(WithY(_targetObject->Euler(), std::clamp(YawOf(_targetObject), clampYMin, clampYMax)));
}

void CameraTransitionsContainer::Approach(Vec3 position, Quat rotation) {
  const float stride = _moveSpeed * Time.Delta();
  _cameraObject->SetPosition(MoveTowards(_cameraObject->Position(), position, stride));
  _cameraObject->SetRotation(Slerp(_cameraObject->Rotation(), rotation, _rotationSpeed * Time.Delta()));
  // The stride serves here as a share: at a speed of 1 and a frame of 0.02 s, the camera moves
  // 0.02 units and closes 2% of the gap in the field of view.
  _mainCamera->field_of_view = Lerp(_mainCamera->field_of_view, _cameraClamp->FOVValue, stride);
}

void CameraTransitionsContainer::HandleDrag() {
  if (Input.Held()) {
    const float pixels = Input.PointerDelta().x;
    Swing(pixels * _panSpeed / -10);
    _rotationDirection = pixels * -0.5f;
    _extraRotateTween.Kill();
  } else if (const std::optional<float> direction = std::exchange(_rotationDirection, {})) {
    const auto coast = [this, step = *direction * _panSpeed](float strength) { Swing(step * strength); };
    _extraRotateTween = TweenExt::DOFloat(this, 1, 0, kRestSeconds, coast).Ease(Ease::Linear);
  }
}

void CameraTransitionsContainer::Swing(float step) {
  // `radians` acts as a scale of about 0.0175, while `rotX` stays in degrees: 100 pixels at a pan
  // speed of 1 change it by about -0.17.
  rotX = std::clamp(rotX + glm::radians(step), clampYMin, clampYMax);
  _targetObject->SetEuler({EulerAngles(_initialRotation).x, rotX, 0});
}

}  // namespace salon
