#pragma once

#include <string_view>

#include "content/gameplay_scene.h"

/// The salon. art/salon/plan.h has its floor plan: every model of it already stands in its place, in metres.
namespace salon {

inline constexpr char kRoomModel[] = "Models/Salon/Room";

/// Furnishes the zones. Needs the hub and the level-end screens.
void BuildSalon(const GameplayScene& scene);

/// A node in whose space the salon's models stand where they belong.
Ref<Node> AddFloorPlan(Ref<Node> zone, std::string name);
/// A point of the floor plan, in the world.
Vec3 FromFloorPlan(Vec3 metres);
/// Where a top node of the room's model is, in the world.
Vec3 RoomPlace(std::string_view name);

/// A hidden holder that reads its model only when it is first shown: most of the salon's looks never are.
Ref<Node> AddLook(Ref<Node> parent, const std::string& model);

/// The work chairs of the shop levels.
std::vector<Ref<Node>> AddWorkChairs(Ref<Node> chairs);

}  // namespace salon
