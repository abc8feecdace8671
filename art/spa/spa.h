#pragma once

#include "kit/workshop.h"

/// The leg and foot spa. What lies on the leg is in its metres; tools and the basin are in world units.
namespace art {

void AddFootFilms(Workshop& workshop);
void AddWax(Workshop& workshop);
void AddApplicators(Workshop& workshop);
void AddBottles(Workshop& workshop);
void AddBasin(Workshop& workshop);
void AddShower(Workshop& workshop);

/// Saves a skin as "Models/Spa/<name>", and its card's picture as "Icons/Spa/<name>".
void AddSkin(Workshop& workshop, const std::string& name, std::function<Model()> recipe, float roll);

}  // namespace art
