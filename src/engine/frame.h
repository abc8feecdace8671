#pragma once

#include "engine/time/clock.h"

namespace engine {

inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

/// Plays one frame that took `seconds` of real time. It does not draw the screen, which may be done after it or not:
/// the game runs the same either way.
void RunFrame(float seconds = kFrameSeconds);

/// Asks the program to end the run after this frame.
void RequestQuit();
bool IsQuitRequested();

/// Ends the run: destroys all scenes, saves the settings and resets every `RunGlobal`.
void EndRun();

}  // namespace engine
