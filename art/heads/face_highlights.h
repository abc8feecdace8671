#pragma once

#include "heads/head_look.h"
#include "kit/model.h"

namespace art {

/// The patches of `face` that reshaping lights up, with all its blend shapes, and a marker before each.
Model FaceHighlights(const HeadLook& look, const Mesh& face);

}  // namespace art
