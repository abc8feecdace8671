#pragma once

#include <string>
#include <vector>

#include "character/character_types.h"
#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace salon {

/// Names a customer's template, which is built when it is first wanted: `Clone(tone.character, parent)`.
struct CustomerTemplate {
  std::string path;

  operator Ref<Node>() const;
};

/// One customer who can walk in.
struct CharacterTone {
  SkinVariation skinVariation = SkinVariation::Variation_0;
  Color skinColor = kWhite;
  CustomerTemplate character;
  CharacterGender gender = CharacterGender::Female;
};

/// The ordinary customers, or the VIPs.
struct CharactersData {
  std::vector<CharacterTone> characterTones;
};

/// The colours that go with one skin.
struct CharactersColor {
  Color SkinTone = kWhite;
  Color BodyBase = kWhite;
  Color LipTones = kWhite;
};

struct CharacterToneColors {
  std::vector<CharactersColor> combinations;

  const CharactersColor& GetCombination() const { return Random.Pick(combinations); }
  const CharactersColor& GetCombination(int index) const {
    return combinations.at(Wrap(index, static_cast<int>(combinations.size())));
  }
};

/// The pictures of one skin variation.
struct SkinTextureVariations {
  /// The skin around the eyes, on which make-up is painted.
  TexturePtr m_EyeArea;
};

}  // namespace salon
