/*
 * Switches between three floors under one root and gives their shared materials a random texture
 * for each visit. `ChooseNextPattern` may run ahead of time; `ActivateFloor` calls it again in
 * case it did not.
 */
#include "gameplay/salon/salon_gameplay_floor_view.h"

#include <utility>

#include "engine/render/material.h"

namespace salon {

void SalonGameplayFloorView::ChooseNextPattern() {
  // The exchange sets the flag and returns its old value, so a second call before activation keeps
  // the first pick.
  if (std::exchange(pattern_chosen_, true)) return;
  const TexturePtr pattern = Random.Pick(_floorTextures);
  for (const std::shared_ptr<Material>& material : _floorMaterials) material->SetTexture(pattern);
}

void SalonGameplayFloorView::ActivateFloor() {
  ChooseNextPattern();
  pattern_chosen_ = false;  // The next visit gets another.
  _floorObj->SetActive(true);
  // This hides the small floor too, so it has to come before the line that shows it.
  HideProceduralFloors(false);
  _smallFloorObj->SetActive(true);
}

void SalonGameplayFloorView::HideInnerFloor() {
  _smallFloorObj->SetActive(false);
  _largeFloorObj->SetActive(true);
}

void SalonGameplayFloorView::HideProceduralFloors(bool showLargeGroundPlane) {
  _largeFloorObj->SetActive(false);
  _smallFloorObj->SetActive(false);
  _largeFloorObjGrounded->SetActive(showLargeGroundPlane);
}

void SalonGameplayFloorView::DeactivateFloor() { _floorObj->SetActive(false); }

}  // namespace salon
