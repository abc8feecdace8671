/*
 * Deforms meshes on the CPU and keeps the result until the pose or the source changes. `Deform`
 * starts from the source's positions and normals at rest and puts them through blend shapes, fold
 * and bones in turn, so each step works on what the one before left. `PosedMesh::Update` decides
 * whether that work is needed at all.
 */
#include "engine/render/posed_mesh.h"

namespace engine {
namespace {

/// Moving a whole figure changes its bones' matrices by rounding alone.
constexpr float kSameBoneTolerance = 1e-5f;

// Weights are in percent: 50 adds half of each offset. Shapes without a weight, or weights without
// a shape, are passed over.
void AddShapes(std::span<const BlendShape> shapes, const std::vector<float>& weights, std::vector<Vec3>& positions,
               std::vector<Vec3>& normals) {
  for (size_t shape = 0; shape < std::min(shapes.size(), weights.size()); ++shape) {
    const float share = weights[shape] / 100.0f;
    if (share == 0.0f) continue;
    for (const BlendShape::Offset& offset : shapes[shape].offsets) {
      // The checked access throws on a vertex out of range, which also covers the unchecked one
      // below, as `Deform` makes both lists equally long.
      positions.at(offset.vertex) += offset.position * share;
      normals[offset.vertex] += offset.normal * share;
    }
  }
}

void FollowBones(const Skin& skin, const std::vector<Mat4>& bones, std::vector<Vec3>& positions,
                 std::vector<Vec3>& normals) {
  // Unless there is a matrix for each bind pose and an influence for each vertex, the vertices
  // stay where shapes and fold put them.
  if (bones.size() != skin.bind_poses.size() || positions.size() != skin.influences.size()) return;
  for (size_t vertex = 0; vertex < positions.size(); ++vertex) {
    const Skin::Influence& influence = skin.influences[vertex];
    const Vec3 rest = positions[vertex];
    const Vec3 rest_normal = normals[vertex];
    Vec4 position{0.0f};
    Vec4 normal{0.0f};
    for (int i = 0; i < 4; ++i) {
      const float weight = influence.weights[i];
      if (weight == 0.0f) continue;
      const Mat4& bone = bones[influence.bones[i]];
      // Weights of 0.75 and 0.25 put the vertex a quarter of the way from the first bone's result
      // to the second's. The sum is not divided by the total weight.
      position += (bone[0] * rest.x + bone[1] * rest.y + bone[2] * rest.z + bone[3]) * weight;
      // A normal is a direction, so the bone's translation, column 3, is left out.
      normal += (bone[0] * rest_normal.x + bone[1] * rest_normal.y + bone[2] * rest_normal.z) * weight;
    }
    positions[vertex] = position;
    normals[vertex] = normal;
  }
}

}  // namespace

bool IsSamePose(const MeshPose& a, const MeshPose& b) {
  const auto same_bone = [](const Mat4& one, const Mat4& other) {
    for (int column = 0; column < 4; ++column) {
      if (glm::any(glm::greaterThan(glm::abs(one[column] - other[column]), Vec4(kSameBoneTolerance)))) return false;
    }
    return true;
  };
  // Weights and fold must match exactly; only matrices have a tolerance. Lists of bones of
  // different lengths are never the same.
  return &a == &b || (a.weights == b.weights && a.fold == b.fold && std::ranges::equal(a.bones, b.bones, same_bone));
}

void Deform(const Mesh& source, const MeshPose& pose, Mesh& posed) {
  std::vector<Vec3> positions = source.Positions();
  std::vector<Vec3> normals = source.Normals();
  normals.resize(positions.size(), -kForward);
  AddShapes(source.BlendShapes(), pose.weights, positions, normals);
  if (pose.fold) {
    for (size_t vertex = 0; vertex < positions.size(); ++vertex) pose.fold->Apply(positions[vertex], normals[vertex]);
  }
  if (source.GetSkin()) FollowBones(*source.GetSkin(), pose.bones, positions, normals);
  posed.SetPositions(std::move(positions));
  posed.SetNormals(std::move(normals));
}

const Mesh& PosedMesh::Update(const MeshPtr& source, const std::shared_ptr<const MeshPose>& pose) {
  // The revision catches a source that was edited in place. Forgetting the pose then forces
  // `Deform` to run on the new copy, even if the pose is the same.
  if (source != source_ || source->Revision() != source_revision_) {
    source_ = source;
    source_revision_ = source->Revision();
    posed_ = source->Copy();
    pose_ = nullptr;
  }
  if (!pose_ || !IsSamePose(*pose, *pose_)) {
    Deform(*source, *pose, *posed_);
    // Replaced only after deforming, so that small changes are measured against the pose on show
    // and cannot add up unnoticed.
    pose_ = pose;
  }
  return *posed_;
}

}  // namespace engine
