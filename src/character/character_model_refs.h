#pragma once

#include <array>
#include <memory>

#include "character/character_types.h"
#include "foundation/prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace salon {

struct FaceFixLevelData;

/// Sits on the root of every customer, beside her animator.
class CharacterModelRefs : public Component {
 public:
  /// The face whose blend shapes reshaping reads and writes, and a copy of it that carries the highlights.
  Ref<SkinnedMeshRenderer> m_characterSkinRenderer;
  Ref<SkinnedMeshRenderer> m_highlightFace;
  Ref<Animator> m_characterAnimator;
  /// Both are the customer's root.
  Ref<Node> m_characterTransform;
  Ref<Node> m_characterObject;
  /// Parent of the body-part colliders; shown only while the face is being reshaped.
  Ref<Node> m_blendShapeColliders;
  std::shared_ptr<FaceFixLevelData> levelData;
  /// Entry i names the part whose highlight is material i of `m_highlightFace`.
  std::array<CharacterBodyPart, 12> highlightMaterialIndexForBodyPart{};
};

/// Marks a collider as standing for one part of the face.
class CharacterModel : public Component {
 public:
  CharacterBodyPart m_characterBodyPart = CharacterBodyPart::None;
};

}  // namespace salon
