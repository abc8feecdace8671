#pragma once

#include <functional>
#include <vector>

#include "kit/mesh.h"

/// Ways to give a mesh bone weights. Bones are indexes into the skin's bone list. Each returns the mesh.
namespace art {

/// How strongly one bone pulls at a vertex, on any scale.
struct BonePull {
  int bone;
  float strength;
};

/// The flesh around a bone, in the pose in which the mesh is modelled.
struct BoneReach {
  int bone;
  Vec3 from;
  Vec3 to;
  float radius = 0;
};

/// Keeps the four strongest pulls at each vertex.
Mesh& Bind(Mesh& mesh, const std::function<std::vector<BonePull>(Vec3)>& pulls_at);
Mesh& BindRigid(Mesh& mesh, int bone);
/// Each vertex follows the nearest flesh, shared with any that is less than `softness` farther away.
Mesh& BindNearest(Mesh& mesh, const std::vector<BoneReach>& bones, float softness);

}  // namespace art
