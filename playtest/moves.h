#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gameplay/abstract_tool.h"
#include "playtest/player.h"

namespace salon {
class GameManager;
}

namespace playtest {

/// The game's hub, for reading; empty until the gameplay scene has been loaded.
Ref<GameManager> RunningGame();

/// What the player does on one screen.
struct ScreenMoves {
  std::string name;
  /// Whether the screen is up and waits for the player.
  std::function<bool(Player&)> is_up;
  /// Does what it asks. The move is dropped as soon as `is_up` no longer holds, and called again while it does.
  std::function<void(Player&)> play;
};

/// All that the player knows how to play. Each area adds its own in a file of playtest/moves/.
struct Moves {
  /// What covers the game for a while, such as an advertisement. It interrupts any other move, which then goes on.
  std::vector<ScreenMoves> covers;
  /// The first that is up is played, so a screen that opens over another comes before it.
  std::vector<ScreenMoves> screens;

  /// How to work with tools of class `Tool` and its subclasses; the one added last wins. The tray and the HUD's buttons
  /// are dealt with for it. The move is dropped when the tool is done, and called again until then.
  template <class Tool>
  void AddTool(void (*work)(Player&, Tool&)) {
    tools.emplace_back([work](Player& player, AbstractTool& tool) {
      auto* const wanted = dynamic_cast<Tool*>(&tool);
      if (wanted) work(player, *wanted);
      return wanted != nullptr;
    });
  }
  /// Each works with the tool and returns true, if it is of its kind.
  std::vector<std::function<bool(Player&, AbstractTool&)>> tools;
};

Moves AllMoves();

/// Whether a video that she has just asked for did not come, so that she had better do without.
bool VideoFailed(const Player& player);
/// Taps `video`, and `decline` after it if no video comes.
void TryVideo(Player& player, std::string_view video, std::string_view decline);

}  // namespace playtest
