#pragma once

#include <vector>

#include "salon/props.h"

namespace art::salon {

/// The looks of one piece that can be done up: the plain one that the salon opens with, then its three variations in
/// the order of the level table.
using Looks = std::vector<Piece>;

Looks Rugs();
Looks FlowerPots();
Looks Lamps();
Looks Sofas();
Looks Mirrors();
Looks Curtains();
Looks Portraits();
Looks SideTables();
Looks Floors();
Looks Wallpapers();
Looks BeanBags();
Looks Vanities();

/// The work chair of a shop level, 0 to 8.
Piece WorkChair(int shop_level);
/// What each of the shop levels from 1 adds.
std::vector<Model> ShopPieces();

/// Everything that is never replaced, and the places of the people.
Model Room();
void AddReception(Model& room);
/// `Tool0` to `8`, in the order of the unlock table, each one unit large and centred.
Model RackTools();

/// What the plain wall is patterned with, white on clear.
std::vector<Image> WallPatterns();
/// The three walls, from a mesh that `wall` makes for a length: facing -z, centred in x.
Mesh AlongWalls(const std::function<Mesh(float length)>& wall);
Piece Palm();

}  // namespace art::salon
