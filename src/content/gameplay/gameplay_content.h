#pragma once

#include "content/gameplay_scene.h"

namespace salon {

/// The height of the floor in the salon and during a treatment.
inline constexpr float kFloorHeight = -11.5f;

/// The cameras, the play loop with its world, the salon's zones, the treatment's backdrop, the registries and the HUD.
/// Everything else of the gameplay scene needs these.
void BuildGameplay(const GameplayScene& scene);

// Its parts, in the order in which it builds them after the cameras and the play loop.

void BuildSalonZones(const GameplayScene& scene);
void BuildTreatmentBackdrop(const GameplayScene& scene);
void BuildRegistries(const GameplayScene& scene);
void BuildHud(const GameplayScene& scene);

}  // namespace salon
