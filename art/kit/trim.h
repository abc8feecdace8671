#pragma once

#include <vector>

#include "kit/shape.h"

namespace art {

/// Keeps the part of the mesh where `field` is negative, cutting through triangles so that the edge is clean: for
/// necklines, patches and openings. Bone weights and blend shapes are not blended along the cut, so trim first.
Mesh& Trim(Mesh& mesh, const Field& field);

/// Adds a line of vertices where `field` is 0, so that a tint or a bend has somewhere to happen.
Mesh& Score(Mesh& mesh, const Field& field);

/// The closed loops along which the mesh ends. The first point of a loop is not repeated.
std::vector<Path> Borders(const Mesh& mesh);

}  // namespace art
