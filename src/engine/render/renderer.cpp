/*
 * Matches the layer of a renderer's node against a camera's mask.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"

namespace engine {

bool Renderer::IsSeenBy(const Camera& camera) const { return camera.layer_mask & MaskOf(Owner()->Layer()); }

}  // namespace engine
