#pragma once

namespace salon {

/// The build indexes of the game's two scenes.
inline constexpr int kSplashSceneIndex = 0;
inline constexpr int kGameplaySceneIndex = 1;

}  // namespace salon
