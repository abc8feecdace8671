#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "playtest/playthrough.h"
#include "screens/main_menu_view.h"

namespace playtest {

/// Options for a run in which every visit is over at once: a man's only step, the lip wax, is dropped.
inline RunOptions QuickVisits(Store store = {}) {
  RunOptions options{.store = std::move(store)};
  options.configuration.customer = {{"characterId", "m0"}};
  options.configuration.remote["interstitial_delay"] = -1.0f;
  return WantingSteps({ToolType::Tool4_WaxStrip}, options);
}

inline MainMenuView& Hub() { return *RunningGame()->m_MainMenuView; }

/// The game seconds until `condition` holds.
inline double SecondsUntil(Playthrough& game, const std::function<bool()>& condition) {
  const double start = game.run.Seconds();
  EXPECT_TRUE(game.player.WaitUntil(condition, 30));
  return game.run.Seconds() - start;
}

}  // namespace playtest
