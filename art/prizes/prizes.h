/*
 * Declares the functions that add groups of prizes to a workshop.
 */
#pragma once

#include "kit/workshop.h"

namespace art {

void AddInfluencers(Workshop& workshop);
void AddAccessories(Workshop& workshop);
void AddPhotoEffects(Workshop& workshop);
void AddGiftBoxes(Workshop& workshop);

}  // namespace art
