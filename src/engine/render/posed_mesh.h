#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/bend_modifier.h"
#include "engine/render/mesh.h"

namespace engine {

/// What deforms a mesh at one moment, in the order in which it applies.
struct MeshPose {
  bool IsRest() const { return weights.empty() && !fold && bones.empty(); }

  std::vector<float> weights;  ///< Of the blend shapes; empty while all are 0.
  std::optional<Fold> fold;
  std::vector<Mat4> bones;  ///< Each from the mesh's space at rest to the renderer's space.
};

/// Rounding aside.
bool IsSamePose(const MeshPose& a, const MeshPose& b);

/// Writes the deformed positions and normals of `source` into `posed`.
void Deform(const Mesh& source, const MeshPose& pose, Mesh& posed);

/// A renderer's deformed copy of its mesh. It is only worked out when it is drawn, and only again when the pose
/// changed.
class PosedMesh {
 public:
  const Mesh& Update(const MeshPtr& source, const std::shared_ptr<const MeshPose>& pose);

 private:
  MeshPtr source_;
  std::uint64_t source_revision_ = 0;
  std::shared_ptr<const MeshPose> pose_;
  MeshPtr posed_;
};

}  // namespace engine
