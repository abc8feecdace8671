#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace salon {

/// The floor under the customer during a visit, which gets a new pattern each time.
class SalonGameplayFloorView : public Component {
 public:
  /// The root of the three floors.
  Ref<Node> _floorObj;
  Ref<Node> _smallFloorObj;
  Ref<Node> _largeFloorObj;
  Ref<Node> _largeFloorObjGrounded;
  /// The floor and its fading rim, which share a pattern.
  std::vector<std::shared_ptr<Material>> _floorMaterials;
  std::vector<TexturePtr> _floorTextures;

  /// Picks the pattern of the next visit, unless it is picked already, so that its picture is decoded before it shows.
  void ChooseNextPattern();
  void ActivateFloor();
  /// Swaps the inner floor for the large one.
  void HideInnerFloor();
  void HideProceduralFloors(bool showLargeGroundPlane);
  void DeactivateFloor();

 private:
  bool pattern_chosen_ = false;
};

}  // namespace salon
