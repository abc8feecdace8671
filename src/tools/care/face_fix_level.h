#pragma once

#include <vector>

namespace salon {

/// A part of the face that reshaping can fix; each names the `CharacterBodyPart` of the same name.
enum class FaceFixSequence { Jaw = 1, Nose, Cheek, CheekBlow };

/// One row of the face-fix table. A part whose cell is 1 starts the level distorted.
struct FaceFixLevel {
  int m_LevelNumber = 0;
  int m_Jaw = 0;
  int m_Nose = 0;
  int m_CheekLeft = 0;                     ///< Distorts the part `Cheek`.
  int m_CheekRight = 0;                    ///< Distorts the part `CheekBlow`.
  std::vector<FaceFixSequence> m_FaceFix;  ///< The order in which the player fixes the parts.
};

}  // namespace salon
