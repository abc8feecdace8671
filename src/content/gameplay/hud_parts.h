#pragma once

#include "content/gameplay_scene.h"
#include "engine/render/texture.h"

namespace salon {

class ChoiceSelectionView;
class RoundScroller;
class ToolProgressView;

/// The strip, with `portrait` (a live picture) in its middle and the card of the wished nails at its side.
Ref<ToolProgressView> BuildProgressStrip(Ref<Node> parent, TexturePtr portrait);
Ref<ChoiceSelectionView> BuildOptionTray(Ref<Node> parent);
Ref<RoundScroller> BuildWheel(Ref<Node> panel);

}  // namespace salon
