#pragma once

namespace salon {

/// Registers the splash scene, the gameplay scene and the start-up hook with the engine. Call it before a run starts.
void InstallGame();

}  // namespace salon
