#pragma once

#include "playtest/moves.h"

namespace playtest {

/// A run of the game with a player who knows her way through it. This is what tests play.
class Playthrough {
 public:
  using Cells = std::map<std::string, std::string>;

  explicit Playthrough(RunOptions options = {});
  explicit Playthrough(Store store) : Playthrough{RunOptions{.store = std::move(store)}} {}

  /// Plays whatever is up, a step or a screen, to its end; or one frame if nothing is.
  void PlayNext();
  /// Plays on until `condition` holds, dropping the move that it is in.
  void PlayUntil(const std::function<bool()>& condition);
  /// Plays on until the screen of that name is up, or a control of that name can be tapped.
  void PlayUntil(std::string_view name);
  /// Plays on until a step is running, without touching it.
  void ReachStep();
  /// Plays on to the end of the next step.
  void PlayStep();
  /// Plays a customer to the end, and the screens after her, until the hub offers the next.
  /// With `next_cells`, the customers after her have those cells of the level table, as the configuration's would.
  void ServeCustomer(const std::optional<Cells>& next_cells = {});

  int Stored(std::string_view key) const { return Settings.GetInt(key); }

  GameRun run;
  Player player{run};
  /// A test that wants to deal with a screen or a cover itself takes it out.
  Moves moves = AllMoves();

 private:
  const ScreenMoves* FirstUp(const std::vector<ScreenMoves>& screens);
  void PlayCover();

  std::string last_screen_;
};

/// Options for a run whose customers all want just these steps, in this order.
RunOptions WantingSteps(const std::vector<ToolType>& steps, RunOptions options = {});

}  // namespace playtest
