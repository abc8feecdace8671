#pragma once

#include "content/gameplay_scene.h"
#include "engine/render/texture.h"

namespace engine {
class ParticleSystem;
}

namespace salon {

class ChoiceSelectionView;
class RoundScroller;
class ToolProgressView;

/// The strip, with `portrait` (a live picture) in its middle and the card of the wished nails at its side.
Ref<ToolProgressView> BuildProgressStrip(Ref<Node> parent, TexturePtr portrait);
/// The pale sheet of a tray at the bottom of the screen, which stops the pointer.
void TraySheet(Ref<Node> slider, float height);
/// The stars that twinkle on a premium card of that size.
Ref<ParticleSystem> AddGlitter(Ref<Node> body, Vec2 size);
Ref<ChoiceSelectionView> BuildOptionTray(Ref<Node> parent);
Ref<RoundScroller> BuildWheel(Ref<Node> panel);

}  // namespace salon
