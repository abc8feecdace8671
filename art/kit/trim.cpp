/*
 * Cuts meshes along the zero surface of a field and finds the edges where a mesh ends. Trimming
 * clips triangle by triangle but shares the new vertices between neighbours, and scoring joins the
 * trimmed halves of both sides. Borders are found from vertex indices alone, so vertices split at
 * a texture seam count as an edge.
 */
#include "kit/trim.h"

#include <map>
#include <set>

namespace art {

Mesh& Trim(Mesh& mesh, const Field& field) {
  std::vector<float> depths;
  for (Vec3 position : mesh.positions) depths.push_back(field(position));

  std::map<std::pair<uint32_t, uint32_t>, uint32_t> cuts;
  const auto cut_between = [&](uint32_t kept, uint32_t lost) {
    // The neighbouring triangle walks this edge the other way round, but also asks with the kept
    // vertex first, so it gets the same new vertex.
    const auto [cut, is_new] = cuts.try_emplace({kept, lost});
    if (!is_new) return cut->second;
    cut->second = mesh.CopyVertex(kept);
    // `kept` is below 0 and `lost` is not, so this never divides by 0. Depths of -1 and 3 give
    // 0.25.
    const float share = depths[kept] / (depths[kept] - depths[lost]);
    const auto blend = [&](auto& list) {
      if (!list.empty()) list.back() = glm::mix(list[kept], list[lost], share);
    };
    blend(mesh.positions);
    blend(mesh.normals);
    blend(mesh.uvs);
    blend(mesh.colors);
    mesh.normals.back() = Direction(mesh.normals.back());
    return cut->second;
  };

  for (SubMesh& sub_mesh : mesh.sub_meshes) {
    std::vector<uint32_t> remaining;
    for (size_t first = 0; first < sub_mesh.indices.size(); first += 3) {
      std::vector<uint32_t> polygon;
      for (int corner = 0; corner < 3; ++corner) {
        const uint32_t from = sub_mesh.indices[first + corner];
        const uint32_t to = sub_mesh.indices[first + (corner + 1) % 3];
        const bool keeps_from = depths[from] < 0;
        if (keeps_from) polygon.push_back(from);
        if (keeps_from != (depths[to] < 0))
          polygon.push_back(keeps_from ? cut_between(from, to) : cut_between(to, from));
      }
      // One kept corner leaves 3 points and two leave 4, which this fan turns into 2 triangles.
      for (size_t i = 2; i < polygon.size(); ++i) {
        remaining.insert(remaining.end(), {polygon[0], polygon[i - 1], polygon[i]});
      }
    }
    sub_mesh.indices = std::move(remaining);
  }
  return mesh.Compact();
}

Mesh& Score(Mesh& mesh, const Field& field) {
  // Copied first, because trimming changes `mesh`.
  Mesh beyond = mesh;
  return Trim(mesh, field).Add(Trim(beyond, [&](Vec3 point) { return -field(point); }));
}

std::vector<Path> Borders(const Mesh& mesh) {
  const std::vector<uint32_t> indices = mesh.Indices();
  std::multiset<std::pair<uint32_t, uint32_t>> unpaired;
  for (size_t i = 0; i < indices.size(); ++i) {
    const uint32_t from = indices[i];
    const uint32_t to = indices[i % 3 == 2 ? i - 2 : i + 1];
    // Neighbours with the same winding walk a shared edge in opposite directions, so it cancels
    // out.
    if (const auto twin = unpaired.find({to, from}); twin != unpaired.end()) {
      unpaired.erase(twin);
    } else {
      unpaired.insert({from, to});
    }
  }

  std::vector<Path> loops;
  while (!unpaired.empty()) {
    Path& loop = loops.emplace_back();
    uint32_t at = unpaired.begin()->first;
    // Stops when no edge leaves the point reached, which for a closed loop is back at its start.
    for (auto edge = unpaired.begin(); edge != unpaired.end() && edge->first == at;
         edge = unpaired.lower_bound({at, 0})) {
      loop.push_back(mesh.positions[at]);
      at = edge->second;
      unpaired.erase(edge);
    }
  }
  return loops;
}

}  // namespace art
