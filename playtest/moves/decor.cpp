#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "engine/scene/scenes.h"
#include "meta/decor/upgrade_menu_button.h"
#include "meta/decor/upgrade_variations_view.h"
#include "meta/decor/upgrades_view.h"
#include "playtest/moves.h"

namespace playtest {
namespace {

/// Until the camera has arrived and the confirm button has changed its face.
constexpr float kLookSeconds = 1.1f;

bool CanAfford(int price) { return price <= RunningGame()->m_GameData->m_Cash; }

/// A careful player buys the first look of the first piece for as long as her cash lasts.
void PlayMenu(Player& player) {
  const Ref<UpgradesView> menu = FindInScenes<UpgradesView>();
  player.Wait(kLookSeconds);
  player.WaitUntil([&] { return !menu->m_isTransitioning; });
  player.ShotOnce("decor-menu");
  if (player.Blunders(0.3f)) player.Drag({800, 1100}, {300, 1100});

  const std::vector<Ref<UpgradeMenuButton>> cards = menu->m_upgradeCards;
  if (cards.empty() || player.Blunders(0.4f)) return player.Tap("CloseDecor");
  if (player.Blunders()) return player.Tap(player.dice.Pick(cards)->Owner());
  if (!CanAfford(cards.front()->m_upgradeItem->_price)) return player.Tap("CloseDecor");
  player.Tap(cards.front()->Owner());
}

/// A careless one tries other looks, taps on after buying, and may leave without any.
void PlayVariations(Player& player) {
  player.Wait(kLookSeconds);
  player.ShotOnce("decor-variations");
  const std::vector<Ref<Node>> cards = FindInScenes<UpgradeVariationsView>()->m_buttonsContainer->Children();
  while (player.Blunders()) player.Tap(player.dice.Pick(cards));

  if (player.CanTap("BuyDecor") && !player.Blunders(0.3f)) {
    player.Tap("BuyDecor");
    if (player.Blunders()) player.Tap(player.dice.Pick(cards));
    player.Wait(2.5f);
  }
  player.Tap("CloseVariations");
}

ScreenMoves ScreenWith(std::string name, std::string button, void (*play)(Player&)) {
  return {std::move(name), [button](Player& player) { return player.CanTap(button); }, play};
}

}  // namespace

void AddDecorMoves(Moves& moves) {
  moves.screens.push_back(ScreenWith("DecorVariations", "CloseVariations", PlayVariations));
  moves.screens.push_back(ScreenWith("DecorMenu", "CloseDecor", PlayMenu));
}

}  // namespace playtest
