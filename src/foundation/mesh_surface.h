#pragma once

#include <span>
#include <vector>

#include "foundation/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace salon {

/// A mesh's vertices in the world as they were at its creation, for placing things on skin. Every query visits them
/// all.
class MeshSurface {
 public:
  std::vector<Vec3> surfacePoints;
  std::vector<Vec3> surfaceNormals;

  MeshSurface(Ref<Node> container, const Mesh& mesh);
  explicit MeshSurface(Ref<MeshRenderer> renderer);

  /// The nearest vertex, the first among equals. When there is none, `point` itself with a zero normal or index.
  Vec3 ClosestPoint(Vec3 point, Vec3& normal) const;
  Vec3 ClosestPoint(Vec3 point, std::span<const Vec3> skipPoints, int& vertexIndex) const;
  /// Every vertex nearer than `minDistance`, in the mesh's order.
  std::vector<Vec3> ClosestPoints(Vec3 point, float minDistance, std::span<const Vec3> skipPoints,
                                  std::vector<int>& vertexIndex) const;
  Vec3 GetRandomVertexPosition() const { return Random.Pick(surfacePoints); }

 private:
  /// -1 when there is none.
  int ClosestIndex(Vec3 point, std::span<const Vec3> skipPoints) const;
};

}  // namespace salon
