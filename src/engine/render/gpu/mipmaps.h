#pragma once

#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace engine::gpu {

inline glm::ivec2 HalfSize(glm::ivec2 size) { return glm::max(size / 2, 1); }

/// The next smaller mipmap. Colours are weighted by alpha, so that what is transparent leaves no dark fringe.
std::vector<Color32> Halved(std::span<const Color32> pixels, glm::ivec2 size);

}  // namespace engine::gpu
