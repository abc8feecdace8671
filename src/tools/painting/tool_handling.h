#pragma once

// How a tool that is held over the customer turns, fades and keeps time.

#include <vector>

#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace salon {

/// The finger is down, and not on the interface.
bool IsFingerOnWork();
/// Where a tool waits before its first step.
void ParkOffScreen(Ref<Node> tool);

/// One step of slowly turning the node's +z to `target`. With the default `up`, keep the target above the node: below
/// it, the node rolls over.
void TurnTowards(Ref<Node> node, Vec3 target, Vec3 up = -kForward, float rate = 3);
/// One step of quickly turning the node's +z away from the main camera. Its parent must be unturned.
void TurnFromCamera(Ref<Node> node, float rate = 10);

/// Adds the time step to `timer`. True, and starts again, once more than `seconds` have gone by.
bool Elapses(float& timer, float seconds);

/// Sets the alpha of the materials' colour.
void SetTransparent(const std::vector<MaterialPtr>& materials, float alpha);

}  // namespace salon
