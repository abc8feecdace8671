#pragma once

#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace engine::gpu {

inline glm::ivec2 HalfSize(glm::ivec2 size) { return glm::max(size / 2, 1); }

using Mipmaps = std::vector<std::vector<Color32>>;

/// The picture at half its size, as the first of its mipmaps.
std::vector<Color32> Halved(std::span<const Color32> pixels, glm::ivec2 size);

/// The picture at half its size, at a quarter, and so on down to one pixel. Colours are weighted by alpha, so that what
/// is transparent leaves no dark fringe.
Mipmaps MipmapsOf(std::span<const Color32> pixels, glm::ivec2 size);

}  // namespace engine::gpu
