/*
 * Plants hairs at random chosen vertices and lets a pull deform the skin under them. Each hair
 * keeps its vertex's index and resting position, which a caller hands back to MoveBackMesh to undo
 * what TweezHair did.
 */
#include "character/character_hair_tweezing.h"

#include "character/optional_parts.h"
#include "engine/render/render_tweens.h"

namespace salon {

void CharacterTweezerHairModel::Initialize(float scale, Vec3 rotation, Vec3 initialPosition, int vertexId,
                                           Vec3 vertexPosition) {
  VertexId = vertexId;
  VertexInitialPosition = vertexPosition;
  SetScale(scale);
  SetRotate(rotation);
  SetHairBlendValue(0);
  SetPosition(initialPosition);
}

void CharacterTweezerHairModel::SetTransform(Vec3 position, Quat rotation) {
  HairTransform->SetPosition(position);
  HairTransform->SetRotation(rotation);
}

void CharacterTweezerHairModel::SetHairBlendValue(float value) {
  constexpr float kFullStretch = 100;
  constexpr float kStretchSeconds = 0.1f;
  // Returns before the kill, so a value that is too high leaves the running stretch to finish.
  if (value > kFullStretch) return;
  _blendTween.Kill();
  _blendTween = tween::BlendWeight(HairMeshRenderer, 0, value, kStretchSeconds).Ease(Ease::Linear);
}

void CharacterHairTweezing::GenerateTweezerHair(int count) {
  constexpr float kRootDepth = 0.01f;
  constexpr float kScale = 0.8f;
  _tweezerHair.clear();
  m_TweezerHairContainer = Owner()->AddChild("Tweezer Hairs");
  for (int i = 0; i < count; ++i) {
    const int vertex = Random.Pick(TweezerHairVertexList);
    const Vec3 rest = MeshRenderer->mesh->Positions().at(vertex);
    // Sinks the root 0.01 below the surface, along this node's down direction, so that the hair's
    // end does not show.
    const Vec3 root = MeshRenderer->Owner()->PointToWorld(rest) - Owner()->Up() * kRootDepth;
    const Vec3 angles{Random.Float(-10, -5), Random.Float(-50, 50), 0};
    _tweezerHair.push_back(Clone(Random.Pick(TweezerData->m_TweezerHairPrefabs), m_TweezerHairContainer));
    // Stores the vertex's position in mesh space, not the world-space root, because MoveBackMesh
    // writes mesh positions.
    _tweezerHair.back()->Initialize(kScale, angles, root, vertex, rest);
  }
}

// Moves add up, since each starts from the vertex's present position: two calls with a yMovement
// of 0.01 lower it by 0.02.
void CharacterHairTweezing::TweezHair(float yMovement, float zMovement, int vertexIndex) {
  MoveBackMesh(vertexIndex, MeshRenderer->mesh->Positions().at(vertexIndex) - Vec3{0, yMovement, zMovement});
}

// Edits a copy of all positions and sets it whole, so the cost grows with the mesh. A bad index
// throws before the mesh is touched.
void CharacterHairTweezing::MoveBackMesh(int vertexIndex, Vec3 position) {
  std::vector<Vec3> positions = MeshRenderer->mesh->Positions();
  positions.at(vertexIndex) = position;
  MeshRenderer->mesh->SetPositions(std::move(positions));
}

// Destroys all children of this node, not just hairs, so nothing lasting may be parented here.
void CharacterHairTweezing::Clear() { DestroyChildren(Owner()); }

}  // namespace salon
