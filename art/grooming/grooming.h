#pragma once

#include "kit/curve.h"
#include "kit/snapshot.h"
#include "kit/workshop.h"

/// Tweezers, trimmers and the ear-wax gun, with the hair and wax that they remove.
namespace art {

void AddBeards(Workshop& workshop);
void AddBrows(Workshop& workshop);
void AddEarSection(Workshop& workshop);
void AddHairs(Workshop& workshop);
void AddMachines(Workshop& workshop);
void AddTweezers(Workshop& workshop);

/// A hair along a path, thickest near its root and ending in a point.
Mesh Strand(const Path& path, float radius, int sides = 5);

/// Saves a tool whose material "Shell" wears the skins won from gifts, with those pictures and an icon for each.
/// `plain` is the colour of skin 0.
void AddSkinnedTool(Workshop& workshop, const std::string& name, std::function<Model()> recipe, Color plain, Shot shot);

}  // namespace art
