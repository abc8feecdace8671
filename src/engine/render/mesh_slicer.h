#pragma once

#include <optional>

#include "engine/render/mesh.h"

namespace engine {

struct Plane {
  Vec3 point{0.0f};
  Vec3 normal = kUp;
};

/// Two new meshes of one sub-mesh each, with positions, normals and texture coordinates.
struct MeshHalves {
  MeshPtr positive;  ///< On the side that the plane's normal points to.
  MeshPtr negative;
};

/// Cuts a mesh by a plane in its own space; nothing when it lies on one side. Each closed loop of the cut gets a flat
/// cap, so the halves of a closed mesh are closed and can be cut again. A hole within a loop is capped over.
std::optional<MeshHalves> SliceMesh(const Mesh& mesh, const Plane& plane);

}  // namespace engine
