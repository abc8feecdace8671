#pragma once

#include <functional>

#include "kit/mesh.h"

/// Ways to give a mesh texture coordinates. Each returns the mesh. v = 0 is a picture's bottom.
namespace art {

Mesh& MapUvs(Mesh& mesh, const std::function<Vec2(Vec3)>& uv_at);
/// Projects a picture that just covers the mesh, with u along `right` and v along `up`. The default reads properly
/// from -z, where the game's camera stands.
Mesh& MapPlanar(Mesh& mesh, Vec3 right = kRight, Vec3 up = kUp);
/// Wraps a picture round the upright axis through `center`: u = 0.5 faces +z, the seam is at -z, and v runs from the
/// mesh's bottom to its top. Vertices on the seam are split.
Mesh& MapCylindrical(Mesh& mesh, Vec3 center = {});
/// Projects a repeating picture, `tile_size` wide, along whichever axis each triangle faces most.
Mesh& MapBox(Mesh& mesh, float tile_size);
/// Squeezes coordinates of 0 to 1 into a part of the picture (or, with `to` above 1, repeats it).
Mesh& FitUvs(Mesh& mesh, Vec2 from, Vec2 to);
/// Splits the vertices of triangles that straddle the place where u wraps from 1 to 0.
Mesh& SplitUvSeam(Mesh& mesh);

}  // namespace art
