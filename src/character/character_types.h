#pragma once

#include <string_view>

namespace salon {

enum class CharacterGender { Female, Male };

enum class CharacterType { Caucasian, Asian, African, VIPCharacter1, VIPCharacter2, VIPMaleCharacter1 };

/// The four skin tones, from light to deep.
enum class SkinVariation { Variation_0, Variation_1, Variation_2, Variation_3 };

/// What a VIP customer is dressed for, which decides her prop.
enum class CharacterAnimation {
  none,
  _birthday,
  _musicFestival,
  _fashionDress,
  _puppy,
  _tiara,
  _director,
  _notebook,
  _mobile,
  _guitar,
  _handbag,
};

/// The value's own name, which is appended to animator state names: "turnR90" + "_guitar".
constexpr std::string_view ToString(CharacterAnimation animation) {
  constexpr std::string_view kNames[] = {"none",    "_birthday", "_musicFestival", "_fashionDress",
                                         "_puppy",  "_tiara",    "_director",      "_notebook",
                                         "_mobile", "_guitar",   "_handbag"};
  return kNames[static_cast<int>(animation)];
}

enum class CharacterBodyPart {
  None,
  LeftEye,
  RightEye,
  LeftEar,
  RightEar,
  LeftCheek,
  RightCheek,
  LeftEyebrow,
  RightEyebrow,
  Jaw,
  Nose,
  Cheek,
  CheekBlow,
  Lips,
};

/// `None`, given with an expression event, lets the face choose for itself.
enum class CharacterExpressionType { None, Smile, Sad, Gasp, Shocked, Angry, Happy, Kiss, Blink };

/// The ten blend shapes that expressions are mixed from.
enum class CharacterBlendShapeType {
  Blink,
  EyeOpen,
  EyeBrowUp,
  EyeBrowDown,
  Smile,
  Laugh,
  Pout,
  Sad,
  Disgust,
  JawOpen
};

/// The kind of emoticon that pops up beside the customer.
enum class FaceType { Angry, Cool, Pain };

}  // namespace salon
