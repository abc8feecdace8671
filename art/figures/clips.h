#pragma once

#include "figures/physique.h"
#include "kit/model.h"

namespace art {

/// Everything a figure does. The clips stay in place: the game moves and turns the figure.
std::vector<Clip> FigureClips(Sex sex);

}  // namespace art
