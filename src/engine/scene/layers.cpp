/*
 * Keeps one name per layer in an array indexed by layer number. A lookup searches from layer 0
 * upwards, so of two equal names the lower layer wins.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/log.h"
#include "engine/core/run_global.h"

namespace engine {
namespace {

RunGlobal<std::array<std::string, kLayerCount>> names;

}  // namespace

void NameLayer(int layer, std::string_view name) { names.at(layer) = name; }

int LayerNamed(std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) throw Fault{fmt::format("no layer is named \"{}\"", name)};
  return static_cast<int>(found - names.begin());
}

}  // namespace engine
