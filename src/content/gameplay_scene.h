#pragma once

#include "content/kit/interface_root.h"
#include "core/game_manager.h"

namespace salon {

/// What the builders of the gameplay scene share. Each one puts what it makes into its own fields of `game`, where the
/// builders after it find it.
struct GameplayScene {
  /// Inactive until every builder has run.
  Ref<Node> root;
  /// Screens that are built later lie above those built earlier.
  InterfaceRoot ui;
  Ref<GameManager> game;
};

void BuildGameplayScene(Ref<Node> root);

}  // namespace salon
