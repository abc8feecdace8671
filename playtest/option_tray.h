#pragma once

#include "playtest/player.h"

namespace salon {
class OptionCard;
}

namespace playtest {

/// Chooses from the HUD's option tray, once for each set of cards that a tool lays out.
class TrayChooser {
 public:
  /// Whether the tray shows cards that the player has not chosen from yet.
  bool HasNewCards() const;
  /// A careful player takes the wished card, and a careless one often another. If its video does not pay, she takes a
  /// free one.
  void Choose(Player& player);

 private:
  Ref<OptionCard> first_seen_;
};

}  // namespace playtest
