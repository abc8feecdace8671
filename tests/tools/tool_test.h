#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/gameplay_view.h"
#include "playtest/playthrough.h"

namespace playtest {

/// The real game, with a customer who wants just the steps under test.
class ToolTest : public testing::Test {
 protected:
  using Cells = std::map<std::string, std::string>;

  void Launch(const std::vector<ToolType>& steps, Cells cells = {}, bool careless = false) {
    RunOptions options{.careless = careless};
    options.configuration.customer = std::move(cells);
    game.reset();
    game.emplace(WantingSteps(steps, options));
  }

  /// Plays on until that tool waits for the finger.
  template <class Tool>
  Ref<Tool> Reach() {
    game->ReachStep();
    game->player.Wait(1.2f);
    return Loop().CurrentTool().As<Tool>();
  }

  static GameplayController& Loop() { return *RunningGame()->m_Gameplay; }
  static GameplayView& Hud() { return *Loop().m_GameplayView; }

  std::optional<Playthrough> game;
};

}  // namespace playtest
