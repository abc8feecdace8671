/*
 * Picks a camera's light as the first one in the scene index whose mask shares a bit with the
 * given layers, and holds one run-wide shadow switch.
 */
#include "engine/render/light.h"

#include "engine/core/run_global.h"
#include "engine/render/scene_index.h"

namespace engine {
namespace {

struct ShadowSwitch {
  bool enabled = true;
};
RunGlobal<ShadowSwitch> shadows;

}  // namespace

Ref<Light> Light::For(LayerMask layers) {
  for (Light* light : SceneIndex::Current().lights) {
    if (light->layer_mask & layers) return light;
  }
  return {};
}

void SetShadowsEnabled(bool enabled) { shadows.enabled = enabled; }

bool ShadowsEnabled() { return shadows.enabled; }

}  // namespace engine
