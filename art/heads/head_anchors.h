#pragma once

#include "heads/skull.h"
#include "kit/model.h"

namespace art {

/// Adds the empty nodes that things are attached at. Each lies on the skin with its +z pointing out of it.
void AddHeadAnchors(Model& head, const Skull& skull);

}  // namespace art
