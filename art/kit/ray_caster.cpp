/*
 * Answers ray queries on a mesh through a tree of boxes. The constructor copies out the corner
 * indices, then Build reorders them in place while it lays the boxes out depth first. Cast walks
 * that tree with a stack of its own and changes no member.
 */
#include "kit/ray_caster.h"

#include <algorithm>

namespace art {

RayCaster::RayCaster(Mesh mesh) : mesh_(std::move(mesh)) {
  const std::vector<uint32_t> indices = mesh_.Indices();
  for (size_t i = 0; i < indices.size(); i += 3) triangles_.push_back({indices[i], indices[i + 1], indices[i + 2]});
  if (!triangles_.empty()) Build(0, triangles_.size());
}

void RayCaster::Build(uint32_t first, uint32_t count) {
  constexpr uint32_t kLeafTriangles = 4;
  const auto begin = triangles_.begin() + first;
  Bounds bounds;
  for (auto triangle = begin; triangle != begin + count; ++triangle) {
    for (uint32_t corner : *triangle) bounds.Include(mesh_.positions[corner]);
  }
  // Kept as an index, since the recursive calls grow boxes_ and may move its contents.
  const size_t box = boxes_.size();
  // The margin gives a flat patch a box with some thickness, so that rounding does not make rays
  // miss it.
  boxes_.push_back({bounds.Grown(glm::length(bounds.Size()) * 1e-4f), first, count});
  if (count <= kLeafTriangles) return;

  const Vec3 size = bounds.Size();
  const int axis = size.x > std::max(size.y, size.z) ? 0 : (size.y > size.z ? 1 : 2);
  std::ranges::nth_element(begin, begin + count / 2, begin + count, {}, [&](const std::array<uint32_t, 3>& corners) {
    return mesh_.positions[corners[0]][axis] + mesh_.positions[corners[1]][axis] + mesh_.positions[corners[2]][axis];
  });
  Build(first, count / 2);
  // This must run between the two calls, when the next free index is where the second half will
  // start. Ten triangles split 5 and 5: the first half fills boxes 1 to 3, so `first` becomes 4.
  boxes_[box].first = boxes_.size();
  boxes_[box].count = 0;
  Build(first + count / 2, count - count / 2);
}

std::optional<RayHit> RayCaster::Cast(Vec3 from, Vec3 direction, float reach) const {
  // A ray along an edge must not slip between the two triangles.
  constexpr float kEdgeSlack = 1e-5f;
  // A zero component becomes a tiny one, because 0 times infinity is not a number and would spoil
  // the box test.
  const Vec3 inverse = 1.f / glm::mix(direction, Vec3(1e-20f), glm::equal(direction, Vec3(0)));
  const std::array<uint32_t, 3>* nearest = nullptr;
  Vec3 shares(0);
  // Halving a 32-bit count takes fewer than 32 levels, and each leaves at most one box waiting, so
  // 64 places are enough.
  std::array<uint32_t, 64> pending;
  pending[0] = 0;
  for (int depth = boxes_.empty() ? 0 : 1; depth > 0;) {
    const uint32_t index = pending[--depth];
    const Box& box = boxes_[index];
    const Vec3 to_min = (box.bounds.min - from) * inverse;
    const Vec3 to_max = (box.bounds.max - from) * inverse;
    const Vec3 enter = glm::min(to_min, to_max);
    const Vec3 leave = glm::max(to_min, to_max);
    // `reach` shrinks with each hit, so boxes beyond the nearest one so far drop out here.
    if (std::max({enter.x, enter.y, enter.z, 0.f}) > std::min({leave.x, leave.y, leave.z, reach})) continue;
    if (box.count == 0) {
      pending[depth++] = box.first;
      pending[depth++] = index + 1;
    }
    for (uint32_t i = box.first; i < box.first + box.count; ++i) {
      const Vec3 origin = mesh_.positions[triangles_[i][0]];
      const Vec3 side_b = mesh_.positions[triangles_[i][1]] - origin;
      const Vec3 side_c = mesh_.positions[triangles_[i][2]] - origin;
      const Vec3 across_c = glm::cross(direction, side_c);
      const float facing = glm::dot(side_b, across_c);
      // The ray runs parallel to the triangle, or the triangle has no area. Either sign of
      // `facing` is accepted, which lets rays hit from behind.
      if (facing == 0) continue;
      const Vec3 across_b = glm::cross(from - origin, side_b);
      const float b = glm::dot(from - origin, across_c) / facing;
      const float c = glm::dot(direction, across_b) / facing;
      const float distance = glm::dot(side_c, across_b) / facing;
      if (b < -kEdgeSlack || c < -kEdgeSlack || b + c > 1 + kEdgeSlack || distance <= 0 || distance >= reach) continue;
      reach = distance;
      nearest = &triangles_[i];
      shares = {1 - b - c, b, c};
    }
  }
  if (!nearest) return std::nullopt;
  const auto blend = [&](const auto& list) {
    return list[(*nearest)[0]] * shares.x + list[(*nearest)[1]] * shares.y + list[(*nearest)[2]] * shares.z;
  };
  // The normal is the mesh's own, not turned towards the ray. Normals and uvs need an entry for
  // each vertex.
  return RayHit{reach, from + direction * reach, Direction(blend(mesh_.normals)), blend(mesh_.uvs)};
}

}  // namespace art
