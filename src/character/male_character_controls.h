#pragma once

#include <memory>

#include "character/character_controls.h"

namespace salon {

class CharacterBeard;
struct BeardStyleRefs;

/// A man's rig, which adds the beard.
class MaleCharacterControls : public CharacterControls {
 public:
  Ref<CharacterBeard> m_Beard;
  std::shared_ptr<BeardStyleRefs> m_Styles;
  MaterialPtr beardMat;

  /// Grows a beard in one of the trimmer's styles, drawn at random.
  void LoadBeard();

 protected:
  void MatchHairColor(Color color) override;
};

}  // namespace salon
