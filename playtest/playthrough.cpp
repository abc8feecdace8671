/*
 * Plays the game by asking again and again what is up: a known screen goes first, then a running
 * step, and otherwise a frame just passes. Covers are played from the player's after_frame hook,
 * so they can interrupt a move and let it go on afterwards. The longer goals loop PlayNext inside
 * PlayUntil, whose condition breaks the loop.
 */
#include "playtest/playthrough.h"

#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "playtest/treatment.h"

namespace playtest {

Playthrough::Playthrough(RunOptions options) : run{std::move(options)} {
  // The hook keeps this object's address, so the object must stay where it was built.
  player.after_frame = [this] { PlayCover(); };
}

const ScreenMoves* Playthrough::FirstUp(const std::vector<ScreenMoves>& screens) {
  const auto up =
      std::find_if(screens.begin(), screens.end(), [&](const auto& screen) { return screen.is_up(player); });
  return up == screens.end() ? nullptr : &*up;
}

void Playthrough::PlayCover() {
  while (const ScreenMoves* cover = FirstUp(moves.covers)) {
    player.Up();
    cover->play(player);
    player.Frame();
  }
}

void Playthrough::PlayNext() {
  if (const ScreenMoves* screen = FirstUp(moves.screens)) {
    // Patience starts anew only when the screen changes; one that stays up for too long fails. A
    // step clears the name, so the same screen counts as progress again after it.
    if (std::exchange(last_screen_, screen->name) != screen->name) player.Progress("the screen " + screen->name);
    // Screens are compared by their address in the list, so the list must not be changed while one
    // is played.
    player.PlayUnless([&] { return FirstUp(moves.screens) != screen; }, [&] { screen->play(player); });
  } else if (IsStepRunning()) {
    last_screen_.clear();
    player.PlayUnless([&] { return FirstUp(moves.screens) != nullptr; }, [&] { PlayRunningStep(player, moves); });
  }
  player.Frame();
}

void Playthrough::PlayUntil(const std::function<bool()>& condition) {
  if (condition()) return;
  player.PlayUnless(condition, [&] {
    for (;;) PlayNext();
  });
}

void Playthrough::PlayUntil(std::string_view name) {
  PlayUntil([&] {
    const ScreenMoves* screen = FirstUp(moves.screens);
    return (screen && screen->name == name) || player.CanTap(name);
  });
}

void Playthrough::ReachStep() { PlayUntil(IsStepRunning); }

void Playthrough::PlayStep() {
  ReachStep();
  while (IsStepRunning()) PlayNext();
}

void Playthrough::ServeCustomer(const std::optional<Cells>& next_cells) {
  PlayUntil([] { return RunningGame() && RunningGame()->isLevelEnd; });
  // The next customer's row is read once this level has ended.
  if (next_cells) RunningGame()->m_GameData->m_CustomerCells = *next_cells;
  PlayUntil([&] {
    const ScreenMoves* screen = FirstUp(moves.screens);
    return screen && screen->name == "Hub";
  });
}

}  // namespace playtest
