#pragma once

#include <array>
#include <optional>
#include <vector>

#include "kit/mesh.h"

namespace art {

struct RayHit {
  float distance;
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

/// Finds where rays meet a mesh, from either side: for setting things on a surface and for baking shadows.
class RayCaster {
 public:
  explicit RayCaster(Mesh mesh);

  /// The nearest hit within `reach`. `direction` has length 1.
  std::optional<RayHit> Cast(Vec3 from, Vec3 direction, float reach = 1e30f) const;

 private:
  /// Holds `count` triangles from `first` on or, if `count` is 0, two boxes: the next one and box `first`.
  struct Box {
    Bounds bounds;
    uint32_t first = 0;
    uint32_t count = 0;
  };

  void Build(uint32_t first, uint32_t count);

  Mesh mesh_;
  std::vector<std::array<uint32_t, 3>> triangles_;
  std::vector<Box> boxes_;
};

}  // namespace art
