/*
 * Totals the spots and the pieces of jewellery over the same seven places on the face. The two
 * sums are independent: nothing here checks that each spot has a piece, and empty lists count as
 * 0.
 */
#include "core/level_data.h"

namespace salon {

int LevelData::MarkerCount() const {
  return static_cast<int>(RightEarMarkers.size() + LeftEarMarkers.size() + RightBrowMarkers.size() +
                          LeftBrowMarkers.size() + NoseMarkers.size() + UpperLipMarkers.size() +
                          LowerLipMarkers.size());
}

int LevelData::EarringCount() const {
  return static_cast<int>(RightEarEarrings.size() + LeftEarEarrings.size() + RightEyebrowEarrings.size() +
                          LeftEyebrowEarrings.size() + noseEarrings.size() + upperLipsEarrings.size() +
                          lowerLipsEarrings.size());
}

}  // namespace salon
