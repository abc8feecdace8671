/*
 * Fills a mesh's list of bone weights, one entry per vertex. BindNearest turns distances to the
 * flesh into pulls and hands them to Bind, which merges, ranks and normalises them; BindRigid
 * bypasses both.
 */
#include "kit/skinning.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "kit/shape.h"

namespace art {

Mesh& Bind(Mesh& mesh, const std::function<std::vector<BonePull>(Vec3)>& pulls_at) {
  mesh.weights.clear();
  for (Vec3 position : mesh.positions) {
    std::map<int, float> by_bone;
    for (BonePull pull : pulls_at(position)) {
      // Pulls on the same bone are summed, so that it takes one of the four places.
      if (pull.strength > 1e-4f) by_bone[pull.bone] += pull.strength;
    }
    if (by_bone.empty()) throw std::invalid_argument("no bone pulls at a vertex");
    std::vector<std::pair<int, float>> pulls(by_bone.begin(), by_bone.end());
    std::ranges::stable_sort(pulls, std::greater{}, &std::pair<int, float>::second);
    BoneWeights& vertex = mesh.weights.emplace_back();
    for (size_t i = 0; i < std::min<size_t>(pulls.size(), 4); ++i) {
      vertex.bones[i] = pulls[i].first;
      vertex.weights[i] = pulls[i].second;
    }
    // Makes the kept weights sum to 1. Strengths 4, 3, 2, 1 and 1 lose the last and become 0.4,
    // 0.3, 0.2 and 0.1.
    vertex.weights /= glm::dot(vertex.weights, Vec4(1));
  }
  return mesh;
}

Mesh& BindRigid(Mesh& mesh, int bone) {
  mesh.weights.assign(mesh.VertexCount(), BoneWeights{.bones = glm::u16vec4(bone, 0, 0, 0)});
  return mesh;
}

Mesh& BindNearest(Mesh& mesh, const std::vector<BoneReach>& bones, float softness) {
  return Bind(mesh, [&](Vec3 point) {
    const auto distance = [point](const BoneReach& reach) {
      return sdf::Limb(point, reach.from, reach.to, reach.radius, reach.radius);
    };
    const float nearest = distance(std::ranges::min(bones, {}, distance));
    std::vector<BonePull> pulls;
    for (const BoneReach& reach : bones) {
      // With softness 0.02, flesh 0.01 farther than the nearest gets 0.5, squared to 0.25, so the
      // two share 0.8 to 0.2. `softness` must be above 0 and `bones` not empty.
      const float closeness = glm::max(0.f, 1 - (distance(reach) - nearest) / softness);
      pulls.push_back({reach.bone, closeness * closeness});
    }
    return pulls;
  });
}

}  // namespace art
