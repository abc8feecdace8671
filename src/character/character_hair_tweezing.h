#pragma once

#include <memory>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace salon {

/// A stray hair on the skin, which stretches while the tweezer pulls it.
class CharacterTweezerHairModel : public Component {
 public:
  /// The part that moves.
  Ref<Node> HairTransform;
  /// Where the tweezer grips, and what it aims at meanwhile.
  Ref<Node> PickPoint;
  Ref<Node> PickLookAtPoint;
  /// Its blend shape 0 stretches the hair.
  Ref<SkinnedMeshRenderer> HairMeshRenderer;
  /// The skin vertex that it grows from, and where that rests in the skin's mesh.
  int VertexId = 0;
  Vec3 VertexInitialPosition{0};

  Vec3 Position() const { return HairTransform->Position(); }
  Vec3 PickPosition() const { return PickPoint->Position(); }
  Vec3 PickLookAtPosition() const { return PickLookAtPoint->Position(); }

  void Initialize(float scale, Vec3 rotation, Vec3 initialPosition, int vertexId, Vec3 vertexPosition);
  void SetTransform(Vec3 position, Quat rotation);
  /// Eases the stretch to `value`, unless that is above 100.
  void SetHairBlendValue(float value);
  /// Multiplies the present scale.
  void SetScale(float scale) { HairTransform->SetLocalScale(HairTransform->LocalScale() * scale); }
  void SetRotate(Vec3 rotation) { HairTransform->SetLocalEuler(rotation); }
  void SetPosition(Vec3 position) { HairTransform->SetPosition(position); }
  void SetState(bool state) { Owner()->SetActive(state); }

 private:
  Tween _blendTween;
};

struct CharacterTweezerHairData {
  std::vector<Ref<CharacterTweezerHairModel>> m_TweezerHairPrefabs;
};

/// Grows stray hairs on chosen vertices of the skin, and knows which have not been plucked. Its node must move rigidly
/// with that skin.
class CharacterHairTweezing : public Component {
 public:
  std::shared_ptr<CharacterTweezerHairData> TweezerData;
  /// The skin. Its mesh is shared, so every pull must be undone.
  Ref<engine::MeshRenderer> MeshRenderer;
  std::vector<int> TweezerHairVertexList;
  /// The parent of the latest hairs.
  Ref<Node> m_TweezerHairContainer;

  void GenerateTweezerHair(int count);
  /// Only forgets the hair; the tool hides it.
  void PluckHair(Ref<CharacterTweezerHairModel> hair) { std::erase(_tweezerHair, hair); }
  const std::vector<Ref<CharacterTweezerHairModel>>& GetHairs() const { return _tweezerHair; }
  void TweezHair(float yMovement, float zMovement, int vertexIndex);
  void MoveBackMesh(int vertexIndex, Vec3 position);
  void Clear();

 private:
  std::vector<Ref<CharacterTweezerHairModel>> _tweezerHair;
};

}  // namespace salon
