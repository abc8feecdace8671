#pragma once

#include <string>
#include <vector>

#include "kit/model.h"

namespace art {

std::vector<std::string> GlassesStyleNames();

/// The node "Glasses", in the head bone's space, with the materials "Frame" and "Lens". Throws for an unknown style.
Model Glasses(const std::string& style);

}  // namespace art
