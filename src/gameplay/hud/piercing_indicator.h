#pragma once

#include "foundation/prelude.h"
#include "tools/piercing/piercing_records.h"

namespace salon {

/// A card of the HUD that shows what the customer wishes for one body part.
class PiercingIndicator : public Component {
 public:
  /// Shows the spots to pierce.
  virtual void ShowPiercingRef(PiercingPlacement placement) = 0;
  /// Shows the piece to put in, at its spot.
  virtual void ShowEarringRef(const EaringDataNew& item, PiercingPlacement placement) = 0;
  virtual void HidePiercingRef() = 0;
};

}  // namespace salon
