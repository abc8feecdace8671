#pragma once

#include "foundation/prelude.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

namespace salon {

struct ToolSkin;

/// One slot of the tool-skin rack.
class ToolSkinRackPosition : public Component {
 public:
  Ref<Node> toolSkinAnchor;
  Ref<Text> toolNameText;
  Ref<Node> lockObject;
  Ref<SpriteRenderer> lockedSprite;
  Ref<Node> selectedObject;
  /// The skin's model, made by `Initialize`.
  Ref<Node> toolSkinSilhouette;

  void Initialize(const ToolSkin& skin);
};

}  // namespace salon
