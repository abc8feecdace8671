/*
 * Moves the shower head by the finger's drags and hides the bubbles that its spray hits.
 * `OnShowerDrag` only gathers movement; `MoveShower` uses it once a frame and then sprays from the
 * new place.
 */
#include "gameplay/shower_controller.h"

#include "core/game_const.h"
#include "engine/physics/queries.h"
#include "foundation/tags.h"
#include "gameplay/drag_box.h"

namespace salon {

void ShowerController::SetupShower() { _shower->SetActive(true); }

void ShowerController::OnShowerDrag(Vec2 delta) { _dragMovement += Vec3{delta * GameConst.toolSensitivityFactor, 0}; }

Vec3 ShowerController::LimitPosition(Vec3 position) const {
  // The box limits x and y, while the depth stays as it was passed in.
  return WithZ(ClampToBox(position, _movementLimit, _centerOffsetPositive, _centerOffsetNegative), position.z);
}

void ShowerController::MoveShower() {
  constexpr float kFollowRate = 10;
  const Vec3 position = _showerTransform->Position();
  const Vec3 target = LimitPosition(position + TakeDragStep(_dragMovement));
  // At 60 frames a second the factor is about 0.17, so the head covers a sixth of the remaining
  // way each frame and glides to its target.
  _showerTransform->SetPosition(Lerp(position, target, Time.Delta() * kFollowRate));
  RemoveBubbles();
}

void ShowerController::RemoveBubbles() {
  constexpr float kSprayRadius = 0.1f;
  constexpr float kSprayReach = 20;
  const Ray spray{SprayOrigin(), _showerTransform->Up()};
  const std::optional<RayHit> hit = SphereCast(spray, kSprayRadius, kSprayReach);
  // Only the first thing hit counts, so any other object in front shields a bubble.
  if (!hit || hit->node->Tag() != tags::kBubble) return;
  hit->node->SetActive(false);
  ++_bubblesCount;
}

void ShowerController::ResetShower() {
  _bubblesCount = 0;
  _showerTransform->SetPosition(_startPoint->Position());
  _shower->SetActive(false);
}

}  // namespace salon
