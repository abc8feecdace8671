#pragma once

namespace salon {

/// The body part of a group of piercing spots. No customer has lower-lip spots; only the lip card knows that value.
enum class PiercingPlacement { k_leftEar, k_rightEar, k_leftEyebrow, k_rightEyebrow, k_nose, k_upperLip, k_lowerLip };

/// A jewellery family: four body parts for each style. The value is the family's row in the catalogue.
enum class EarringTypeNew {
  k_Female_Simple_Earing,
  k_Female_Simple_Brow,
  k_Female_Simple_Nose,
  k_Female_Simple_Lip,
  k_Female_Elegant_Earing,
  k_Female_Elegant_Brow,
  k_Female_Elegant_Nose,
  k_Female_Elegant_Lip,
  k_Female_Gothic_Earing,
  k_Female_Gothic_Brow,
  k_Female_Gothic_Nose,
  k_Female_Gothic_Lip,
  k_Female_Kawaii_Earing,
  k_Female_Kawaii_Brow,
  k_Female_Kawaii_Nose,
  k_Female_Kawaii_Lip,
  k_Male_Basic_Earing,
  k_Male_Basic_Brow,
  k_Male_Basic_Nose,
  k_Male_Basic_Lip,
  k_Male_Punk_Earing,
  k_Male_Punk_Brow,
  k_Male_Punk_Nose,
  k_Male_Punk_Lip,
  k_Male_Fancy_Earing,
  k_Male_Fancy_Brow,
  k_Male_Fancy_Nose,
  k_Male_Fancy_Lip,
};

enum class BeadsType { metallic, chromium };

/// One piece of jewellery that a level asks for or offers.
struct EaringDataNew {
  EarringTypeNew earringType = EarringTypeNew::k_Female_Simple_Earing;
  int earringId = 0;       ///< Item within the family's catalogue row, modulo the row's length.
  int placementIndex = 0;  ///< Index of the spot on its body part.

  bool operator==(const EaringDataNew&) const = default;
};

/// One kind of bead that a level offers.
struct BeadsData {
  bool isPremium = false;  ///< Its box starts locked.
  BeadsType beadType = BeadsType::metallic;
  int beadId = 0;  ///< Item within the catalogue row, modulo its length; also the index of the bead's guide.

  bool operator==(const BeadsData&) const = default;
};

/// One bead to place.
struct BeadPlacementData {
  int position = 0;  ///< Index into the customer's bead points.
  float scale = 0;   ///< One of `GameConst.beadSizes`.

  bool operator==(const BeadPlacementData&) const = default;
};

}  // namespace salon
