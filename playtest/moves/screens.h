#pragma once

#include "core/game_manager.h"
#include "playtest/moves.h"

namespace playtest {

/// For `ScreenMoves::is_up`: whether one of the game's screens is shown.
template <class Screen>
std::function<bool(Player&)> IsShown(Ref<Screen> GameManager::*screen) {
  return [screen](Player&) { return RunningGame() && ((*RunningGame()).*screen)->IsShown(); };
}

}  // namespace playtest
