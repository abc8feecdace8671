/*
 * Fixture for tool tests: Launch starts a playthrough whose customer wants just the given steps,
 * Reach plays up to a tool, and the remaining helpers inspect the analytics trace, the audio and
 * the live controllers.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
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
    // emplace evaluates its argument before destroying the old value, so this reset ensures the
    // previous playthrough is gone before WantingSteps runs.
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

  // Matches by substring, one count per trace line: "Saw" would also count a line naming
  // "ChainSaw".
  size_t Completions(std::string_view tool) const {
    const auto names_tool = [&](const std::string& line) { return line.find(tool) != std::string::npos; };
    return std::ranges::count_if(game->run.Traced("analytics", "publisher tool_completed"), names_tool);
  }
  // One-shot sounds are left out; looping sources count whichever scene holds them.
  static auto LoopsPlaying() {
    return std::ranges::count_if(FindAllInScenes<AudioSource>(),
                                 [](const auto& source) { return source->loop && source->IsPlaying(); });
  }

  static GameplayController& Loop() { return *RunningGame()->m_Gameplay; }
  static GameplayView& Hud() { return *Loop().m_GameplayView; }

  // Empty until Launch; Reach and Completions dereference it unchecked.
  std::optional<Playthrough> game;
};

}  // namespace playtest
