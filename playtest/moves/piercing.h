#pragma once

#include "playtest/player.h"
#include "tools/piercing/jewellery_tray.h"

namespace playtest {

/// Pages the tray to a slot, and asks for its video if it is locked. Returns whether its piece can now be taken.
bool Uncover(Player& player, const JewelleryTray& tray, const Slot& slot);

}  // namespace playtest
