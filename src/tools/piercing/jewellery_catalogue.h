#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "tools/piercing/piercing_records.h"

namespace salon {

/// One family's row of the jewellery catalogue: a template and an icon for each piece.
struct Jewlery {
  EarringTypeNew earringType = EarringTypeNew::k_Female_Simple_Earing;
  std::vector<Ref<Node>> JewleryList;
  std::vector<SpritePtr> Icons;
};

/// One row of the bead catalogue.
struct Beads {
  BeadsType beadsType = BeadsType::metallic;
  std::vector<Ref<Node>> BeadsList;
  std::vector<SpritePtr> Icons;
};

}  // namespace salon
