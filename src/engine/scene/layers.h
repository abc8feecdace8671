#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A set of the 32 layers; bit n stands for layer n.
using LayerMask = uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
/// Rays pass through this layer unless their mask names it.
inline constexpr int kIgnoreRaysLayer = 2;
inline constexpr int kInterfaceLayer = 5;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << static_cast<int>(layers)) | ... | 0);
}

/// Gives a layer a name for the rest of the run.
void NameLayer(int layer, std::string_view name);
/// The number of a named layer; an unknown name is a fault.
int LayerNamed(std::string_view name);

}  // namespace engine
