#pragma once

#include "engine/math/math.h"
#include "engine/scene/node.h"

namespace engine {

/// The key light, shining along its node's +z, of every camera that shares a layer with it.
///
/// A camera without one uses a studio light that it carries along, above its left shoulder, which suits any close-up.
class Light final : public Component {
 public:
  /// The first enabled light for these layers, if any.
  static Ref<Light> For(LayerMask layers);

  LayerMask layer_mask = kAllLayers;
  Color color{1.0f};    ///< Of lit faces.
  Color ambient{1.0f};  ///< Multiplies each shading's own shadow colour.
  float intensity = 1.0f;
};

/// Switches the shadows of all lights, the studio light included. They are on at first.
void SetShadowsEnabled(bool enabled);
bool ShadowsEnabled();

}  // namespace engine
