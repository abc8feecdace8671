/*
 * Copies a mesh's vertices and normals into world space, in two parallel lists where one index
 * serves both, and searches them linearly. The two single-point queries share one search that
 * yields an index or -1, and each turns -1 into its own fallback. The query for several points
 * scans the list itself under the same skip rule.
 */
#include "foundation/mesh_surface.h"

#include "engine/render/mesh_renderer.h"

namespace salon {
namespace {

// Compares exactly, without tolerance: a skip point works only if it equals a stored world
// position in each component.
bool Contains(std::span<const Vec3> points, Vec3 point) { return std::ranges::find(points, point) != points.end(); }

const Mesh& MeshOf(const MeshRenderer& renderer) {
  if (!renderer.mesh) throw Fault("a surface is taken from a renderer without a mesh");
  return *renderer.mesh;
}

}  // namespace

MeshSurface::MeshSurface(Ref<Node> container, const Mesh& mesh) {
  for (const Vec3 position : mesh.Positions()) surfacePoints.push_back(container->PointToWorld(position));
  for (const Vec3 normal : mesh.Normals()) surfaceNormals.push_back(container->DirectionToWorld(normal));
  // Vertices without a normal get a zero one and surplus normals are dropped, so an index valid
  // for the points is valid here too.
  surfaceNormals.resize(surfacePoints.size(), Vec3(0));
}

MeshSurface::MeshSurface(Ref<MeshRenderer> renderer) : MeshSurface(renderer->Owner(), MeshOf(*renderer)) {}

Vec3 MeshSurface::ClosestPoint(Vec3 point, Vec3& normal) const {
  const int index = ClosestIndex(point, {});
  normal = index < 0 ? Vec3(0) : surfaceNormals[index];
  return index < 0 ? point : surfacePoints[index];
}

Vec3 MeshSurface::ClosestPoint(Vec3 point, std::span<const Vec3> skipPoints, int& vertexIndex) const {
  const int index = ClosestIndex(point, skipPoints);
  vertexIndex = std::max(index, 0);
  return index < 0 ? point : surfacePoints[index];
}

std::vector<Vec3> MeshSurface::ClosestPoints(Vec3 point, float minDistance, std::span<const Vec3> skipPoints,
                                             std::vector<int>& vertexIndex) const {
  std::vector<Vec3> near;
  vertexIndex.clear();
  for (int i = 0; i < std::ssize(surfacePoints); ++i) {
    if (glm::distance(surfacePoints[i], point) >= minDistance || Contains(skipPoints, surfacePoints[i])) continue;
    near.push_back(surfacePoints[i]);
    vertexIndex.push_back(i);
  }
  return near;
}

int MeshSurface::ClosestIndex(Vec3 point, std::span<const Vec3> skipPoints) const {
  int closest = -1;
  float least = INFINITY;
  for (int i = 0; i < std::ssize(surfacePoints); ++i) {
    const float distance = glm::distance(surfacePoints[i], point);
    // The distance test comes first, so the skip list is searched only for a vertex that would
    // otherwise win.
    if (distance >= least || Contains(skipPoints, surfacePoints[i])) continue;
    closest = i;
    least = distance;
  }
  return closest;
}

}  // namespace salon
