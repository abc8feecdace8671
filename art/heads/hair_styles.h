#pragma once

#include <string>

#include "kit/model.h"

namespace art {

/// The node "Hair", in the head bone's space. It fits every head, and leaves ears and brows clear. Its picture is grey:
/// `color` is only the material's tint. Throws for an unknown style.
Model Hair(const std::string& style, Color color);

}  // namespace art
