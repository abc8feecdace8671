#pragma once

#include <functional>

#include "kit/image.h"
#include "kit/mesh.h"

namespace art {

struct Occlusion {
  /// Things farther away than this cast no shade. 0 means a fifth of the mesh's size.
  float reach = 0;
  /// How dark a wholly enclosed point gets, from 0 to 1.
  float strength = 0.6f;
  int rays = 32;
  /// Other things that shade the mesh, such as the floor under it.
  Mesh surroundings = {};
};

/// Darkens the vertex colours where the mesh is hemmed in. Wants evenly spread vertices: on large flat faces, Subdivide
/// first or use OcclusionPicture. Returns the mesh.
Mesh& BakeOcclusion(Mesh& mesh, const Occlusion& occlusion = {});

/// The same shade as a grey picture, for a mesh whose texture coordinates do not overlap.
Image OcclusionPicture(const Mesh& mesh, int size, const Occlusion& occlusion = {});

/// Paints a mesh's texture by place: `color_at` gets the position and normal under each pixel. The colours run on a
/// little past the edges of the layout; the rest stays clear.
Image PaintSurface(const Mesh& mesh, int width, int height, const std::function<Color(Vec3, Vec3)>& color_at);

}  // namespace art
