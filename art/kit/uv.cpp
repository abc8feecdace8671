/*
 * Computes texture coordinates from vertex positions and copies vertices where one point needs two
 * different coordinates. The planar and cylindrical projections hand a formula to one common
 * function, while the box projection chooses an axis for each triangle. Copies are remembered in a
 * map, so triangles that shared a corner can go on sharing its copy.
 */
#include "kit/uv.h"

#include <algorithm>
#include <map>

namespace art {

Mesh& MapUvs(Mesh& mesh, const std::function<Vec2(Vec3)>& uv_at) {
  // `uvs` must already have room for each position, as nothing is appended here.
  std::ranges::transform(mesh.positions, mesh.uvs.begin(), uv_at);
  return mesh;
}

Mesh& MapPlanar(Mesh& mesh, Vec3 right, Vec3 up) {
  const auto flat = [&](Vec3 point) { return Vec3(glm::dot(point, right), glm::dot(point, up), 0); };
  Bounds bounds;
  for (Vec3 position : mesh.positions) bounds.Include(flat(position));
  // The lower limit avoids dividing by 0 where the mesh is flat along an axis.
  return MapUvs(mesh, [&](Vec3 point) { return Vec2((flat(point) - bounds.min) / glm::max(bounds.Size(), 1e-9f)); });
}

Mesh& MapCylindrical(Mesh& mesh, Vec3 center) {
  const Bounds bounds = mesh.GetBounds();
  return SplitUvSeam(MapUvs(mesh, [&](Vec3 point) {
    return Vec2(0.5f - glm::atan(point.x - center.x, point.z - center.z) / (2 * kPi),
                (point.y - bounds.min.y) / glm::max(bounds.Size().y, 1e-9f));
  }));
}

Mesh& MapBox(Mesh& mesh, float tile_size) {
  std::map<std::pair<uint32_t, int>, uint32_t> copies;
  for (SubMesh& sub_mesh : mesh.sub_meshes) {
    for (auto corner = sub_mesh.indices.begin(); corner != sub_mesh.indices.end(); corner += 3) {
      const Vec3 facing = glm::abs(mesh.normals[corner[0]] + mesh.normals[corner[1]] + mesh.normals[corner[2]]);
      const int axis = facing.x > std::max(facing.y, facing.z) ? 0 : (facing.y > facing.z ? 1 : 2);
      for (int i = 0; i < 3; ++i) {
        // The axis is part of the key, so a corner between triangles that face different ways gets
        // one copy for each axis.
        const auto [copy, is_new] = copies.try_emplace({corner[i], axis});
        if (is_new) {
          copy->second = mesh.CopyVertex(corner[i]);
          const Vec3 point = mesh.positions.back() / tile_size;
          mesh.uvs.back() = {axis == 0 ? point.z : point.x, axis == 1 ? point.z : point.y};
        }
        corner[i] = copy->second;
      }
    }
  }
  return mesh.Compact();
}

Mesh& FitUvs(Mesh& mesh, Vec2 from, Vec2 to) {
  // With `from` 0.2 and `to` 0.6, a coordinate of 0.5 becomes 0.4.
  for (Vec2& uv : mesh.uvs) uv = from + uv * (to - from);
  return mesh;
}

Mesh& SplitUvSeam(Mesh& mesh) {
  std::map<uint32_t, uint32_t> copies;
  for (SubMesh& sub_mesh : mesh.sub_meshes) {
    for (auto corner = sub_mesh.indices.begin(); corner != sub_mesh.indices.end(); corner += 3) {
      const float highest = std::max({mesh.uvs[corner[0]].x, mesh.uvs[corner[1]].x, mesh.uvs[corner[2]].x});
      for (int i = 0; i < 3; ++i) {
        // Corners at 0.95, 0.98 and 0.02 would run almost the whole picture backwards through one
        // triangle, so the last gets a copy at 1.02.
        if (highest - mesh.uvs[corner[i]].x < 0.5f) continue;
        const auto [copy, is_new] = copies.try_emplace(corner[i]);
        if (is_new) {
          copy->second = mesh.CopyVertex(corner[i]);
          mesh.uvs.back().x += 1;
        }
        corner[i] = copy->second;
      }
    }
  }
  return mesh;
}

}  // namespace art
