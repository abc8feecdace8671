#include "engine/render/simplified_mesh.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

/// The vertices that some blend shape moves by more than `bend` away from the mean move of their neighbours. A flat
/// piece of a coarser surface follows a move that is even across it, but not a fold.
std::vector<bool> BentVertices(const Mesh& mesh, float bend) {
  const int count = mesh.VertexCount();
  std::vector<bool> bent(count, false);
  if (mesh.BlendShapeCount() == 0) return bent;
  const std::vector<int>& triangles = mesh.Triangles();
  std::vector<int> neighbours(count, 0);
  for (const int vertex : triangles) neighbours[vertex] += 2;
  std::vector<Vec3> moved(count);
  std::vector<Vec3> around(count);
  for (const BlendShape& shape : mesh.BlendShapes()) {
    std::ranges::fill(moved, Vec3(0.0f));
    std::ranges::fill(around, Vec3(0.0f));
    for (const BlendShape::Offset& offset : shape.offsets) {
      if (offset.vertex < moved.size()) moved[offset.vertex] = offset.position;
    }
    for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
      for (size_t corner = 0; corner < 3; ++corner) {
        around[triangles[first + corner]] +=
            moved[triangles[first + (corner + 1) % 3]] + moved[triangles[first + (corner + 2) % 3]];
      }
    }
    for (int vertex = 0; vertex < count; ++vertex) {
      if (neighbours[vertex] == 0 || bent[vertex]) continue;
      bent[vertex] = glm::length(moved[vertex] - around[vertex] / static_cast<float>(neighbours[vertex])) > bend;
    }
  }
  return bent;
}

}  // namespace

MeshPtr Simplified(const Mesh& mesh, float error) {
  const std::vector<Vec3>& positions = mesh.Positions();
  MeshPtr coarse = mesh.Copy();
  if (positions.empty() || error <= 0.0f) return coarse;
  // The simplifier measures its error against the size of the mesh.
  const float size = meshopt_simplifyScale(&positions[0].x, positions.size(), sizeof(Vec3));
  // A quarter of the error, as the coarse triangles span several of the fine ones.
  const std::vector<bool> bent = BentVertices(mesh, error / 4);

  // A small part, such as an eye, a lash or a brow, gains little and shows each change.
  constexpr size_t kFewestTriangles = 1500;
  for (int sub_mesh = 0; sub_mesh < mesh.SubMeshCount(); ++sub_mesh) {
    const std::span<const int> triangles = mesh.SubMesh(sub_mesh);
    const bool small = triangles.size() < kFewestTriangles * 3;
    std::vector<int> kept;
    std::vector<unsigned> loose;
    for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
      const std::span<const int> corners = triangles.subspan(first, 3);
      if (small || std::ranges::any_of(corners, [&](int vertex) { return bent[vertex]; })) {
        kept.insert(kept.end(), corners.begin(), corners.end());
      } else {
        loose.insert(loose.end(), corners.begin(), corners.end());
      }
    }
    if (!loose.empty() && size > 0.0f) {
      // The loose triangles' border, with the bent ones as with the other sub-meshes, stays as it is.
      std::vector<unsigned> fewer(loose.size());
      fewer.resize(meshopt_simplify(fewer.data(), loose.data(), loose.size(), &positions[0].x, positions.size(),
                                    sizeof(Vec3), 0, error / size, meshopt_SimplifyLockBorder, nullptr));
      kept.insert(kept.end(), fewer.begin(), fewer.end());
    }
    if (sub_mesh == 0) {
      coarse->SetTriangles(std::move(kept));
    } else {
      coarse->AddSubMesh(kept);
    }
  }
  return coarse;
}

}  // namespace engine
