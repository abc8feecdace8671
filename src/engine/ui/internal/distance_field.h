#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// For each cell of a `width` x `height` grid, its distance in cells to the edge of the covered area: positive inside,
/// negative outside. A cell counts as covered from a `coverage` of 128.
std::vector<float> SignedDistances(const std::vector<uint8_t>& coverage, int width, int height);

}  // namespace engine
