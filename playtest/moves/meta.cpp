#include "core/game_manager.h"
#include "engine/ui/interface.h"
#include "meta/gift_box.h"
#include "meta/gift_pack_view.h"
#include "playtest/moves.h"

namespace playtest {
namespace {

/// A careful player opens the boxes one after the other; a careless one swipes about, and may leave at any time.
void PlayGiftPack(Player& player) {
  const Ref<GiftPackView> pack = RunningGame()->m_GiftPackView;
  player.WaitUntil([&] { return player.CanTap("CloseGifts") && !pack->IsOpening(); });
  player.ShotOnce(fmt::format("gifts-{}-left", RunningGame()->giftsAvailable));
  if (player.Blunders(0.25f)) return player.Tap("CloseGifts");

  const Vec2 middle = ui::ScreenRect(pack->ActiveBox()->giftBox)->Center();
  if (player.Blunders()) {
    player.Drag(middle, middle + Vec2{player.Blunders() ? -300 : 300, 0});
    player.Wait(0.6f);
  }
  player.Tap(middle);
  if (!player.WaitUntil([&] { return pack->IsOpening(); }, 1)) return;
  player.Wait(2.1f);
  player.ShotOnce(fmt::format("gift-prize-{}-left", RunningGame()->giftsAvailable));
  if (const std::optional<Vec2> close = player.FindControl("CloseGifts"); close && player.Blunders(0.2f)) {
    player.Tap(*close);
  }
}

}  // namespace

void AddMetaMoves(Moves& moves) {
  moves.screens.push_back(
      {"GiftPack", [](Player&) { return RunningGame() && RunningGame()->m_GiftPackView->IsShown(); }, PlayGiftPack});
}

}  // namespace playtest
