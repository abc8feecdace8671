#pragma once

#include <map>
#include <memory>
#include <vector>

#include "character/character_types.h"
#include "foundation/prelude.h"

namespace salon {

/// Weight by blend-shape index.
using DictionaryIntFloat = std::map<int, float>;
using DictionaryCharacterBodyPartIntFloat = std::map<CharacterBodyPart, DictionaryIntFloat>;

/// The parts of a face that start out distorted.
struct CharacterBody {
  std::vector<CharacterBodyPart> bodyPartsToFix;
};

/// A character whose face can be reshaped. Only entry 0 of each list is used.
struct FaceFixLevelData {
  std::vector<Ref<Node>> characterPrefab;
  std::vector<bool> isRandomCustomization{true};
  std::vector<CharacterBody> bodyPartsToFix;
  /// The distortion comes from `userDefinedBlendshapeValues` instead of random numbers.
  std::vector<bool> isUserDefinedLevel;
  DictionaryCharacterBodyPartIntFloat userDefinedBlendshapeValues;

  /// Keeps a copy of `values`.
  void UpdateUserDefinedBlendshapeValues(const DictionaryCharacterBodyPartIntFloat& values) {
    userDefinedBlendshapeValues = values;
  }
  const DictionaryCharacterBodyPartIntFloat& GetUserDefinedBlendShapeValues() const {
    return userDefinedBlendshapeValues;
  }
};

/// What a stand-alone reshaping scene places, and where.
class CharacterRefs : public Component {
 public:
  std::vector<std::shared_ptr<FaceFixLevelData>> m_characterLevelsData;
  Ref<Node> m_characterContainer;
};

}  // namespace salon
