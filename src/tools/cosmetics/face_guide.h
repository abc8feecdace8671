#pragma once

#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace salon {

/// Shows `design` on an overlay of the face, fading in and out until it is hidden. An empty `guide` does nothing.
void ShowFaceGuide(Ref<MeshRenderer> guide, TexturePtr design);
void HideFaceGuide(Ref<MeshRenderer> guide);

}  // namespace salon
