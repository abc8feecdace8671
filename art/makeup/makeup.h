#pragma once

#include "kit/workshop.h"

namespace art {

/// Each adds the recipes of the file that bears its name.
void AddBrushes(Workshop& workshop);
void AddEyeLiners(Workshop& workshop);
void AddEyeProps(Workshop& workshop);
void AddEyeShadows(Workshop& workshop);
void AddEyeStencils(Workshop& workshop);
void AddHairCoats(Workshop& workshop);

}  // namespace art
