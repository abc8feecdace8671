#pragma once

#include <span>
#include <vector>

/// Finds the open borders of a triangle mesh.
namespace salon::MeshEdgeHelpers {

struct Edge {
  /// Vertex indexes, in the triangle's winding order.
  int v1 = 0;
  int v2 = 0;
  /// Where the triangle begins in the index list.
  std::size_t triangleIndex = 0;
};

/// The three edges of every triangle.
std::vector<Edge> GetEdges(std::span<const int> indices);
/// The edges that no other triangle shares, in the order given.
std::vector<Edge> FindBoundary(std::vector<Edge> edges);
/// The edges in chains, each starting where the one before it ends.
std::vector<Edge> SortEdges(std::vector<Edge> edges);

}  // namespace salon::MeshEdgeHelpers
