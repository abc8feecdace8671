/*
 * Plants randomly chosen blackhead models on the surface of the head, each standing along the
 * surface normal. `GenerateLevel` clears the old set, makes one container for each kind and fills
 * both through `Plant`. Only the major ones have their placement recorded, so that
 * `ResetBlackhead` can put them back after play has moved or hidden them.
 */
#include "character/character_blackheads.h"

#include "engine/physics/collider.h"
#include "foundation/mesh_surface.h"

namespace salon {

void CharacterBlackheads::GenerateLevel(int small, int major) {
  GenerateLevel(MeshSurface{m_Head->Owner(), *m_Head->GetMesh()}, m_Points, small, major);
}

void CharacterBlackheads::GenerateLevel(const MeshSurface& surface, const std::vector<Ref<Node>>& points, int small,
                                        int major) {
  constexpr float kSmallScatter = 0.05f;
  constexpr float kMajorScatter = 0.1f;
  Clear();
  m_SmallBlackheads = CreateEmptyObject("Small", Owner());
  m_MajorBlackheads = CreateEmptyObject("Major", Owner());

  const auto around = [&points](int turn, float scatter) {
    // Starts from the second point: with three points the turns use 1, 2, 0, 1. `points` must not
    // be empty.
    return points.at(Wrap(turn + 1, static_cast<int>(points.size())))->Position() + Random.InsideUnitSphere() * scatter;
  };
  for (int i = 0; i < small; ++i) Plant(surface, around(i, kSmallScatter), m_MinorBlackheadPrefab, m_SmallBlackheads);
  for (int i = 0; i < major; ++i) {
    const Ref<Node> blackhead = Plant(surface, around(i, kMajorScatter), m_MajorBlackheadPrefabs, m_MajorBlackheads);
    // Recorded in the container's space, so a reset is still right after the head has moved.
    majors_.push_back({blackhead, blackhead->LocalPosition(), blackhead->LocalRotation()});
  }
}

Ref<Node> CharacterBlackheads::Plant(const MeshSurface& surface, Vec3 near, const std::vector<Ref<Node>>& prefabs,
                                     Ref<Node> parent) const {
  Vec3 normal;
  const Vec3 pore = surface.ClosestPoint(near, normal);
  // The template's scale is its size in the world.
  const Ref<Node> blackhead = Clone(Random.Pick(prefabs));
  blackhead->SetParent(parent);
  blackhead->SetPosition(pore);
  // The models stand along +y, so this turn makes them point out of the skin.
  blackhead->SetRotation(FromToRotation(kUp, normal));
  // Varies the size from 5% smaller to 10% larger.
  return blackhead->Scaled(blackhead->LocalScale() * Random.Float(0.95f, 1.1f));
}

void CharacterBlackheads::ResetBlackhead() {
  for (const Planted& major : majors_) {
    major.blackhead->SetLocalRotation(major.local_rotation);
    major.blackhead->At(major.local_position)->SetActive(true);
  }
}

void CharacterBlackheads::Clear() {
  Destroy(m_SmallBlackheads);
  Destroy(m_MajorBlackheads);
  // The records refer to the nodes destroyed above, and a later `ResetBlackhead` must not reach
  // them.
  majors_.clear();
}

}  // namespace salon
