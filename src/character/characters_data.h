#pragma once

#include <string>
#include <vector>

#include "character/character_types.h"
#include "engine/assets/model_cache.h"
#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace salon {

/// Names a customer's template, which is built when it is first wanted: `Clone(tone.character, parent)`.
struct CustomerTemplate {
  std::string path;
  /// The models that building her reads; those that the tools read to fit her out in the chair; and the coarse ones
  /// that she wears on a seat of the waiting area.
  std::vector<std::string> models;
  std::vector<std::string> fittings;
  std::vector<std::string> distant;

  operator Ref<Node>() const;
  /// These start reading in the background the models that she still needs there, so that the frame that puts her
  /// there waits less for them.
  void ReadAheadForChair(Haste haste = Haste::Now) const;
  void ReadAheadForSeat(Haste haste = Haste::Now) const;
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
