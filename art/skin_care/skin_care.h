/*
 * Declares the functions that add skin care assets to a workshop.
 */
#pragma once

#include "kit/workshop.h"

namespace art {

void AddStrips(Workshop& workshop);
void AddCup(Workshop& workshop);
void AddBlackheads(Workshop& workshop);
void AddFaceMask(Workshop& workshop);

}  // namespace art
