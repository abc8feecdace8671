#pragma once

#include <vector>

#include "character/character_types.h"
#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace salon {

/// Pops a small face beside the customer. Its node is shown only while one plays.
class EmoticonController : public Component {
 public:
  std::vector<SpritePtr> angryFace;
  std::vector<SpritePtr> coolFace;
  std::vector<SpritePtr> painFace;
  Ref<SpriteRenderer> spriteRenderer;

  /// Grows to `finalScale`, throbs twice and shrinks away, in six beats `delay` seconds apart that last `duration`.
  /// Dropped while another is showing.
  void ShowEmoticon(FaceType faceType, Vec3 positionIcon, float finalScale, float delay, float duration);
};

}  // namespace salon
