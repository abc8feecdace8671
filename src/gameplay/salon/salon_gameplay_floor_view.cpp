#include "gameplay/salon/salon_gameplay_floor_view.h"

#include "engine/render/material.h"

namespace salon {

void SalonGameplayFloorView::ActivateFloor() {
  const TexturePtr pattern = Random.Pick(_floorTextures);
  for (const std::shared_ptr<Material>& material : _floorMaterials) material->SetTexture(pattern);
  _floorObj->SetActive(true);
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
