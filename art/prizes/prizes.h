#pragma once

#include "kit/workshop.h"

namespace art {

void AddGiftBoxes(Workshop& workshop);

}  // namespace art
