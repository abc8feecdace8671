#pragma once

#include "foundation/prelude.h"

namespace salon {

class GameManager;

/// Registers the sound data and the device tiers. Call it before the first scene.
void ProvideFoundationAssets();

/// The objects that last for the run: analytics, advertisements, the device tier and the privacy links. They belong
/// in the first scene, ahead of its loader.
void BuildServices(Ref<Node> scene);

/// The gameplay scene's sound, and the game's three pools of brush stamps.
void BuildSoundAndStamps(Ref<Node> scene, Ref<GameManager> game);

}  // namespace salon
