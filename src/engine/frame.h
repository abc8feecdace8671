#pragma once

#include "engine/time/clock.h"

namespace engine {

inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

/// Whether a frame draws the screen. The game runs the same either way.
enum class DrawScreen { No, Yes };

/// Plays one frame that took `seconds` of real time.
void RunFrame(float seconds = kFrameSeconds, DrawScreen draw = DrawScreen::No);

/// Ends the run: destroys all scenes, saves the settings and resets every `RunGlobal`.
void EndRun();

}  // namespace engine
