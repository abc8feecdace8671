#pragma once

// The customer's piercing spots, by body part.

#include <span>
#include <vector>

#include "foundation/prelude.h"
#include "tools/piercing/piercing_point.h"
#include "tools/piercing/piercing_records.h"

namespace salon {

class CharacterControls;
struct LevelData;

using BodyParts = std::span<const PiercingPlacement>;

/// In the order in which the pen and the jewellery come to them.
inline constexpr PiercingPlacement kAllBodyParts[] = {
    PiercingPlacement::k_leftEar,     PiercingPlacement::k_rightEar, PiercingPlacement::k_rightEyebrow,
    PiercingPlacement::k_leftEyebrow, PiercingPlacement::k_nose,     PiercingPlacement::k_upperLip};
inline constexpr BodyParts kEars{kAllBodyParts, 2};

constexpr bool IsEar(PiercingPlacement part) {
  return part == PiercingPlacement::k_leftEar || part == PiercingPlacement::k_rightEar;
}
constexpr bool IsEyebrow(PiercingPlacement part) {
  return part == PiercingPlacement::k_leftEyebrow || part == PiercingPlacement::k_rightEyebrow;
}

/// The rig's list for a body part. The lower lip has none, which is a fault.
std::vector<Ref<PiercingPoint>>& SpotsOf(CharacterControls& customer, PiercingPlacement part);
/// The indexes of the spots that a level wants pierced.
const std::vector<int>& WantedSpots(const LevelData& level, PiercingPlacement part);

// These are about the customer in the chair.

const std::vector<Ref<PiercingPoint>>& SpotsOf(PiercingPlacement part);
void ForEachSpot(BodyParts parts, void (PiercingPoint::*operation)());

struct OpenSpot {
  Ref<PiercingPoint> spot;
  PiercingPlacement part = PiercingPlacement::k_leftEar;
};
/// The first spot that the running tool may act on; `spot` is empty when there is none.
OpenSpot FirstOpenSpot(BodyParts parts);
/// Whether the running tool may act on any spot of this one's body part.
bool HasOpenSibling(const PiercingPoint& spot);

/// The spot that a trigger has met, or empty.
Ref<PiercingPoint> SpotOf(const Collider& other);
/// Whether a tool at `position` reaches the spot from outside, and not through her head.
bool IsOnOuterSide(const PiercingPoint& spot, Vec3 position);

}  // namespace salon
