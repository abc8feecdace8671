#pragma once

#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace salon {

/// On the root of a skin model: the parts and colours that its tool needs. A skin sets only those.
class SkinOption : public Component {
 public:
  /// The part that tilts.
  Ref<Node> ToolTransform;
  Ref<Animator> ToolAnimator;
  /// Plays the model's one clip, such as the file's sawing.
  Ref<Animator> ToolAnimation;
  Ref<SkinnedMeshRenderer> ToolSkinnedMeshRenderer;
  Color WaxTipColor{1};
  Color WaxLegColor{1};
  TexturePtr WaxTexture;
};

}  // namespace salon
