#pragma once

#include "playtest/moves.h"

namespace playtest {

/// Whether a step has been presented and is not finished yet.
bool IsStepRunning();

/// Plays the running step to its end: its tools one after another, with the tray and the HUD's buttons.
void PlayRunningStep(Player& player, const Moves& moves);

}  // namespace playtest
