#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/run_global.h"
#include "engine/physics/queries.h"

namespace engine::internal {

/// The running colliders, and which of them touch.
class PhysicsWorld {
 public:
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Ignore(int layer, int other_layer);

  /// Hits on the running colliders, nearest first; with `nearest_only`, at most one.
  std::vector<RayHit> Cast(const Ray& ray, float radius, float max_distance, LayerMask layers, bool nearest_only) const;

  /// Finds the pairs that touch, and tells them what has changed since the last step.
  void Step();
  /// Tells colliders about the pointer's press or release in this frame.
  void DispatchPointer();

 private:
  struct Pair {
    Ref<Collider> first, second;
    bool solid;
    std::vector<Vec3> points;
  };
  /// By the colliders' numbers, which are new at each enabling and so keep the callbacks in a stable order.
  using Pairs = std::map<std::pair<int, int>, Pair>;
  enum class Change { Begin, Stay, End };

  Pairs FindPairs() const;
  void Report(std::pair<int, int> numbers, const Pair& pair, Change change) const;

  std::vector<Collider*> colliders_;  // By rising number.
  Pairs touching_;
  std::array<LayerMask, kLayerCount> ignored_{};
  Ref<Node> pressed_;
  int next_number_ = 0;
};

inline RunGlobal<PhysicsWorld> Physics;

}  // namespace engine::internal
