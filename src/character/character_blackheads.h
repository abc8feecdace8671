#pragma once

#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class MeshCollider;
}

namespace salon {

class MeshSurface;

/// Scatters blackheads over the nose: many small ones for the strip, and a few major ones for the tweezer.
class CharacterBlackheads : public Component {
 public:
  /// Modelled along +y.
  std::vector<Ref<Node>> m_MajorBlackheadPrefabs;
  std::vector<Ref<Node>> m_MinorBlackheadPrefab;
  /// Blackheads stand on its vertices.
  Ref<MeshCollider> m_Head;
  /// They gather around these, in turn.
  std::vector<Ref<Node>> m_Points;
  /// The two containers.
  Ref<Node> m_MajorBlackheads;
  Ref<Node> m_SmallBlackheads;

  /// Replaces any earlier blackheads.
  void GenerateLevel(int small, int major);
  void GenerateLevel(const MeshSurface& surface, const std::vector<Ref<Node>>& points, int small, int major);
  static Ref<Node> CreateEmptyObject(std::string name, Ref<Node> parent) { return parent->AddChild(std::move(name)); }
  void ClearSmallBlackheads() { m_SmallBlackheads->SetActive(false); }
  /// Puts the major ones back.
  void ResetBlackhead();
  void Clear();

 private:
  struct Planted {
    Ref<Node> blackhead;
    Vec3 local_position;
    Quat local_rotation;
  };

  Ref<Node> Plant(const MeshSurface& surface, Vec3 near, const std::vector<Ref<Node>>& prefabs, Ref<Node> parent) const;

  std::vector<Planted> majors_;
};

}  // namespace salon
