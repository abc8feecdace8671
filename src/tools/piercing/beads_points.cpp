/*
 * Turns bead places on and off, with each marker and its collider sharing one state. Enabling the
 * controller switches its places off, so a place has to be set up after that to be usable.
 */
#include "tools/piercing/beads_points.h"

#include "character/optional_parts.h"
#include "engine/physics/collider.h"
#include "gameplay/icon_refs.h"

namespace salon {

void BeadsPoint::EnablePoint(bool check, const BeadsData* sellectedBead) {
  constexpr Vec3 kGuideScale{1.5f, 1.5f, -1.5f};
  if (sellectedBead) {
    // The old guide goes first so that guides don't pile up; without a kind, the last guide stays.
    DestroyChildren(marker);
    Clone(IconRefs::Instance()->GetTargetBeadGuideGO(*sellectedBead), marker)->Scaled(kGuideScale * holderScale);
  }
  marker->SetActive(check);
  collider->SetEnabled(check);
}

Ref<BeadsPoint> BeadsPointsController::SetUpPointForPlacment(int index, const BeadsData& sellectedBead) {
  beadsPoints.at(index)->EnablePoint(true, &sellectedBead);
  return beadsPoints[index];
}

void BeadsPointsController::OnEnable() {
  for (const Ref<BeadsPoint>& point : beadsPoints) point->EnablePoint(false);
}

}  // namespace salon
