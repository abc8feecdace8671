#pragma once

#include <span>
#include <string>

#include "engine/render/texture.h"

namespace engine {

/// The bytes of a PNG file of `pixels`, whose rows run from the bottom. Quick enough to save a photo within a frame.
std::string EncodePng(std::span<const Color32> pixels, int width);

}  // namespace engine
