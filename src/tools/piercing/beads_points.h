#pragma once

#include <vector>

#include "foundation/prelude.h"
#include "tools/piercing/piercing_records.h"

namespace salon {

/// A place by the customer's eye where a bead can go. Its +z points out of the skin.
class BeadsPoint : public Component {
 public:
  Ref<Collider> collider;
  /// Holds the guide.
  Ref<Node> marker;
  /// The index of its twin by the other eye.
  int placeIndex = 0;
  /// The size of the bead that the level wants here.
  float holderScale = 0;

  /// With a kind, its guide replaces the one before.
  void EnablePoint(bool check, const BeadsData* sellectedBead = nullptr);
};

class BeadsPointsController : public Component {
 public:
  std::vector<Ref<BeadsPoint>> beadsPoints;
  /// Where the copies of the placed beads go.
  std::vector<Ref<Node>> duplicatePoints;

  Ref<BeadsPoint> SetUpPointForPlacment(int index, const BeadsData& sellectedBead);

  void OnEnable() override;
};

}  // namespace salon
