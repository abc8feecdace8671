#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// The pixels of a PNG file of 8-bit RGBA, without interlacing, as the workshop and `EncodePng` write them, with rows
/// from the bottom. Nothing for any other kind of file, or a damaged one. A picture decoded here is ready within the
/// frame that first shows it.
std::optional<std::vector<Color32>> DecodePlainPng(std::string_view file, glm::ivec2 size);

}  // namespace engine
