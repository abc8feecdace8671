#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"
#include "foundation/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace salon {

/// One hair, in the beard's space.
struct BeardHair {
  Vec3 position{0};
  /// The hair is turned by the inverse of this direction, so it must point into the skin for the hair to hang outward.
  Vec3 normal{0};
  float diameter = 1;
  float length = 1;
};

/// One beard style.
struct BeardData {
  std::vector<BeardHair> m_Hairs;
};

struct BeardStyleRefs {
  std::vector<BeardData> m_TrimmerStyles;
};

/// A hair of the beard. Its children are centred meshes of unit height.
class BeardHairMono : public Component {
 public:
  static constexpr float kFallSeconds = 3;

  BeardHair HairData;
  bool isfalling = false;
  /// The same hair with fewer triangles, which a batch draws in its place where the hairs look small; null if none.
  MeshPtr farMesh;

  /// Leaves its box colliders switched off.
  void Init(const BeardHair& data, float gravity, float diameter, float length);
  void UpdateTransform(float gravity, float diameter, float length);
  /// The hair leaves the beard, falls, and is destroyed after `kFallSeconds`.
  void SetFalling();

  void OnUpdate() override;

 private:
  Vec3 gravityOffset{0};
  /// The drop of one frame, and its spin in fifths.
  Vec3 gravitationForce{0};
  Vec3 fallingRotation{0};
  Vec3 initialThrow{0};
};

/// Hairs that stay on the face, drawn together as one mesh in the beard's space.
struct BeardBatch {
  Ref<MeshRenderer> renderer;
  std::vector<Ref<BeardHairMono>> hairs;
};

/// Grows a beard of single hairs for the trimmer. A beard has hundreds, and a draw call each costs about as much as all
/// their pixels, so those on the face are drawn in a few batches; a hair that falls is drawn on its own again.
class CharacterBeard : public Component {
 public:
  static constexpr size_t kHairsPerBatch = 48;

  /// Each hair is a copy of one of these, drawn at random.
  std::vector<Ref<Node>> m_BeardHairPrefabs;
  float m_Diameter = 1;
  float m_Length = 1;
  /// How far the hairs droop, from 0 to 1.
  float m_Gravity = 0.5f;
  /// The parent of the latest beard's hairs.
  Ref<Node> m_BeardContainer;
  /// For baking: the skin that may grow hair, and the hair length for a height-map value.
  Ref<MeshRenderer> m_Mask;
  std::function<float(float)> m_LengthCurve = [](float height) { return height; };

  void GenerateBeard(const std::vector<BeardHair>& hairs);
  void CreateBeardHair(const BeardHair& hairData, Ref<Node> parent);
  /// One hair for each triangle of the mask that is long enough by `heightMap`, whose rows run along u.
  std::vector<BeardHair> GenerateBeardMask(const std::vector<std::vector<float>>& heightMap) const;

  /// Leaves out of the batches the hairs that fell or are gone.
  void OnLateUpdate() override;

  std::vector<BeardBatch> m_Batches;

 private:
  void Batch();
  void Fill(BeardBatch& batch) const;
  /// The meshes of its hairs, or their coarse ones, in the beard's space. Switches their own renderers off.
  MeshPtr Join(const BeardBatch& batch, bool far) const;

  float m_HairHeight = 0;  ///< The mean, in the beard's space.
};

}  // namespace salon
