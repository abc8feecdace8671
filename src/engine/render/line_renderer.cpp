/*
 * Turns a list of points into a strip of triangles that faces the camera, rebuilt at each
 * transparent draw. Drawing and bounds both start from the same world-space points, so `width` is
 * never scaled by the node.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {

std::vector<Vec3> LineRenderer::WorldPoints() const {
  std::vector<Vec3> placed = points;
  if (!world_space) {
    for (Vec3& point : placed) point = Owner()->PointToWorld(point);
  }
  return placed;
}

void LineRenderer::Draw(DrawList& list, DrawStage stage) {
  if (stage != DrawStage::Transparent || points.size() < 2) return;
  const std::vector<Vec3> path = WorldPoints();
  std::vector<float> distances{0.0f};
  for (size_t i = 1; i < path.size(); ++i) distances.push_back(distances.back() + glm::distance(path[i - 1], path[i]));
  const float repeat_length = tile_length > 0.0f ? tile_length : distances.back();
  if (repeat_length <= 0.0f) return;

  std::vector<FlatVertex> vertices;
  std::vector<std::uint32_t> indexes;
  const auto last = static_cast<std::uint32_t>(path.size() - 1);
  for (std::uint32_t i = 0; i <= last; ++i) {
    // Both indexes are clamped, so an end point takes the direction of its only segment and an
    // inner one that from its previous to its next neighbour.
    const Vec3 heading = Normalized(path[std::min(i + 1, last)] - path[std::max(i, 1u) - 1]);
    const Vec3 side = Normalized(glm::cross(list.View().Forward(), heading)) * width * 0.5f;
    const float u = distances[i] / repeat_length;
    vertices.push_back({path[i] - side, {u, 0.0f}, ToColor32(color)});
    vertices.push_back({path[i] + side, {u, 1.0f}, ToColor32(color)});
    // Point i owns vertices 2i and 2i + 1, so the first segment is the triangles 0, 1, 3 and 0, 3,
    // 2.
    if (i < last) indexes.insert(indexes.end(), {2 * i, 2 * i + 1, 2 * i + 3, 2 * i, 2 * i + 3, 2 * i + 2});
  }
  list.AddTriangles(vertices, indexes, {.material = material});
}

std::optional<Bounds> LineRenderer::WorldBounds() const {
  Bounds bounds;
  // The ribbon turns with the camera, so each point is padded on all axes.
  for (const Vec3& point : WorldPoints()) bounds.Add(Bounds{point - width, point + width});
  return bounds;
}

}  // namespace engine
