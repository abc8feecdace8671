/*
 * Finds the open rim of a triangle mesh. `GetEdges` lists the directed edges of each triangle,
 * `FindBoundary` removes pairs that run in opposite directions, as neighbours with the same
 * winding do, and `SortEdges` chains the rest end to start.
 */
#include "foundation/mesh_edge_helpers.h"

#include <algorithm>

namespace salon::MeshEdgeHelpers {

std::vector<Edge> GetEdges(std::span<const int> indices) {
  std::vector<Edge> edges;
  for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
    for (std::size_t corner = 0; corner < 3; ++corner) {
      edges.push_back({indices[first + corner], indices[first + (corner + 1) % 3], first});
    }
  }
  return edges;
}

std::vector<Edge> FindBoundary(std::vector<Edge> edges) {
  std::vector<Edge> boundary;
  while (!edges.empty()) {
    const Edge edge = edges.back();
    edges.pop_back();
    const auto opposite = std::find_if(edges.rbegin(), edges.rend(),
                                       [&](const Edge& other) { return other.v1 == edge.v2 && other.v2 == edge.v1; });
    if (opposite == edges.rend()) {
      boundary.push_back(edge);
    } else {
      // `base()` of a reverse iterator points one past its element, hence the extra step.
      edges.erase(std::next(opposite).base());
    }
  }
  std::ranges::reverse(boundary);
  return boundary;
}

std::vector<Edge> SortEdges(std::vector<Edge> edges) {
  for (auto edge = edges.begin(); edges.end() - edge > 2; ++edge) {
    // Edges 1-2, 3-1, 2-3 become 1-2, 2-3, 3-1. Without a follower the order stays, and the next
    // edge begins a new chain.
    const auto follower = std::ranges::find(edge + 1, edges.end(), edge->v2, &Edge::v1);
    if (follower != edges.end()) std::iter_swap(edge + 1, follower);
  }
  return edges;
}

}  // namespace salon::MeshEdgeHelpers
