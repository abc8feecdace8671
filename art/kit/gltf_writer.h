#pragma once

#include <functional>
#include <string>

#include "kit/model.h"

namespace art {

/// Answers with the address, relative to the model's file, of a picture. `role` tells a model's pictures apart.
using TextureLinker = std::function<std::string(const Texture& texture, const std::string& role)>;

/// The bytes of a binary glTF file. The format is right-handed and has v = 0 at the top, so x is mirrored, the winding
/// reversed and v flipped; the game's loader undoes all three. Throws when the model is inconsistent.
std::string EncodeGltf(const Model& model, const TextureLinker& link_texture);

}  // namespace art
