/*
 * Finds a customer's spots and a level's wanted indexes for a body part, and answers what the
 * tools ask about single spots. The lookups that take no customer go through
 * `GameConst.CurrentCharacter`, so one must be set before they run. Nothing is cached: whether a
 * spot is open is read from its `isPierceable` at the moment of the call.
 */
#include "tools/piercing/piercing_spots.h"

#include "character/character_controls.h"
#include "character/character_head_controls.h"
#include "core/game_const.h"
#include "core/level_data.h"
#include "engine/physics/collider.h"
#include "foundation/tags.h"

namespace salon {

// Both tables are in the order of `PiercingPlacement`.

std::vector<Ref<PiercingPoint>>& SpotsOf(CharacterControls& customer, PiercingPlacement part) {
  using Rig = CharacterControls;
  constexpr std::array kLists{&Rig::leftEarPoints,      &Rig::rightEarPoints, &Rig::leftEyebrowPoints,
                              &Rig::rightEyebrowPoints, &Rig::nosePoints,     &Rig::upperLipPoints};
  // `at` throws for `k_lowerLip`, whose value is 6 in a table of six lists.
  return customer.*kLists.at(static_cast<size_t>(part));
}

const std::vector<int>& WantedSpots(const LevelData& level, PiercingPlacement part) {
  constexpr std::array kLists{&LevelData::LeftEarMarkers,   &LevelData::RightEarMarkers, &LevelData::LeftBrowMarkers,
                              &LevelData::RightBrowMarkers, &LevelData::NoseMarkers,     &LevelData::UpperLipMarkers,
                              &LevelData::LowerLipMarkers};
  return level.*kLists.at(static_cast<size_t>(part));
}

const std::vector<Ref<PiercingPoint>>& SpotsOf(PiercingPlacement part) {
  return SpotsOf(*GameConst.CurrentCharacter, part);
}

void ForEachSpot(BodyParts parts, void (PiercingPoint::*operation)()) {
  for (const PiercingPlacement part : parts) {
    for (const Ref<PiercingPoint>& spot : SpotsOf(part)) ((*spot).*operation)();
  }
}

// The order of `parts` decides: in `kAllBodyParts` an open right eyebrow wins over an open left
// one, though the enum has them the other way round.
OpenSpot FirstOpenSpot(BodyParts parts) {
  for (const PiercingPlacement part : parts) {
    for (const Ref<PiercingPoint>& spot : SpotsOf(part)) {
      if (spot->isPierceable) return {spot, part};
    }
  }
  return {};
}

// The spot counts among its own siblings, so this turns false once the last of the group is
// closed. Each node in the group must carry a `PiercingPoint`.
bool HasOpenSibling(const PiercingPoint& spot) {
  return std::ranges::any_of(spot.Owner()->Parent()->Children(),
                             [](Ref<Node> sibling) { return sibling->Get<PiercingPoint>()->isPierceable; });
}

Ref<PiercingPoint> SpotOf(const Collider& other) {
  return other.Tag() == tags::kPiercingPoint ? other.Owner()->Get<PiercingPoint>() : nullptr;
}

// Compares the distances to the spot and to the head's axis at the spot's height. With the axis at
// x 0 and the spot at x 1, a tool at 1.5 is outside (1.5 > 0.5), and one at 0.2 is not (0.2 <
// 0.8).
bool IsOnOuterSide(const PiercingPoint& spot, Vec3 position) {
  const Vec3 place = spot.Owner()->Position();
  const Vec3 axis = WithY(GameConst.CurrentCharacter->m_HeadControls->m_Head->Position(), place.y);
  return glm::distance(axis, position) > glm::distance(place, position);
}

}  // namespace salon
