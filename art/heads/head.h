#pragma once

#include "heads/head_look.h"
#include "kit/model.h"

namespace art {

/// A whole head without hair, in the head bone's space: the node "Face" with every blend shape, and the anchors.
Model Head(const HeadLook& look);

/// The same skin as plain surfaces for rays to hit, one node for each picture layout.
Model HeadSurfaces(const HeadLook& look);

}  // namespace art
