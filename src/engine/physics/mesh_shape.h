#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace engine {
class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;
}  // namespace engine

namespace engine::internal {

/// A mesh's triangles as they were when it became a collider, in lists shared with the mesh while it keeps them. The
/// search tree is built at the first query.
struct MeshShape {
  explicit MeshShape(const Mesh& mesh);
  ~MeshShape();
  MeshShape(const MeshShape&) = delete;
  MeshShape& operator=(const MeshShape&) = delete;

  /// Visits the triangles that may reach into `box`; all in the mesh's own space.
  void Near(const Bounds& box, const std::function<void(int triangle)>& visit);
  /// The same for `half_size` around the segment from `from` to `to`.
  void Along(Vec3 from, Vec3 to, Vec3 half_size, const std::function<void(int triangle)>& visit);

  const MeshPtr kept;  ///< A copy with just these lists, which no one changes.
  const std::vector<Vec3>& positions;
  const std::vector<Vec2>& uvs;
  const std::vector<int>& indexes;
  Bounds bounds;

 private:
  struct Tree;
  Tree& BuiltTree();

  std::unique_ptr<Tree> tree_;
};

}  // namespace engine::internal
