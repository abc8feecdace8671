#pragma once

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

/// The triangles of one sub-mesh whose texture coordinates, tiled and offset by `placing` (tiling in xy, offset in
/// zw), come near a pixel of `picture` that is not clear, as a mesh of one sub-mesh. "Near" is a margin wide enough for
/// the picture's smaller mipmaps and a pixel's neighbours, so a look that is invisible wherever the picture is clear
/// draws the same pixels over the part as over the whole. The picture clamps or repeats as its `wrap` says.
MeshPtr PartShownBy(const Mesh& mesh, int sub_mesh, const Texture& picture, Vec4 placing);

}  // namespace engine
