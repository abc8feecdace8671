#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// A copy of `mesh` over the same vertices, blend shapes and bones, with fewer triangles in each large sub-mesh: its
/// surface strays from the mesh's by no more than `error`, in the mesh's space. The edges of each sub-mesh stay where
/// they are, so that neighbouring parts still meet, and so do the triangles that a blend shape bends more than a
/// coarser surface could follow, such as a lid that shuts or lips that part. It reads nothing but `mesh`, so it may run
/// on any thread.
MeshPtr Simplified(const Mesh& mesh, float error);

}  // namespace engine
