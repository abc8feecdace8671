/*
 * Plays the main menu and the screens that open around it. An entry joins a test for whether its
 * screen is up to a routine that pictures it and taps its way on; Closing builds such an entry for
 * screens that only need to be closed. The hub's own entry is pushed last, after those for what
 * may lie over it.
 */
#include "core/game_manager.h"
#include "core/scene_loading.h"
#include "engine/scene/scenes.h"
#include "playtest/moves.h"
#include "screens/main_menu_view.h"

namespace playtest {
namespace {

/// How long a screen takes to settle, for its picture.
constexpr float kSettleSeconds = 0.7f;

// Empty while no game is running, so callers test it before they use it.
Ref<MainMenuView> Hub() { return RunningGame() ? RunningGame()->m_MainMenuView : nullptr; }

/// The loader lies among the objects that are kept across loads.
bool IsSplashUp(Player&) { return !Hub() || SceneRoots().front()->GetInChildren<SceneLoading>(); }

void LookAt(Player& player, std::string_view picture) {
  player.Wait(kSettleSeconds);
  player.ShotOnce(picture);
}

/// Opens and closes what the hub offers beside the next customer.
void Dawdle(Player& player) {
  // CanTap is asked afresh for each button, as a screen opened by an earlier tap may now be in the
  // way.
  for (const char* button : {"UpgradeShop", "Levels", "Tools", "Influencers", "Gallery", "Decorate"}) {
    if (player.Blunders(0.15f) && player.CanTap(button)) player.Tap(button);
  }
  if (!player.Blunders(0.15f)) return;
  player.Tap("Gear");
  player.Wait(kSettleSeconds);
  if (player.CanTap("Settings")) player.Tap("Settings");
}

void PlayHub(Player& player) {
  player.Wait(kSettleSeconds);
  const bool vip = RunningGame()->isVIPLevel;
  player.Shot(vip ? "Hub-Vip" : "Hub");
  if (!vip) Dawdle(player);
  // An offer whose video did not come is declined here, rather than accepted again.
  if (vip && (VideoFailed(player) || player.Blunders(0.25f))) return player.Tap("SkipVip");

  const char* const start = vip ? "AcceptVip" : "Start";
  // The place is looked up before the first tap, so the other two land on the same spot even if
  // the button has gone by then.
  const std::optional<Vec2> place = player.FindControl(start);
  if (place && player.Blunders()) {
    for (int tap = 0; tap < 3; ++tap) player.Tap(*place);
  } else {
    player.Tap(start);
  }
}

// The lambdas outlive this call, so they hold their own copies of both strings.
ScreenMoves Closing(std::string name, std::string button) {
  return {name, [button](Player& player) { return player.CanTap(button); },
          [name, button](Player& player) {
            LookAt(player, name);
            player.Tap(button);
          }};
}

}  // namespace

void AddHubMoves(Moves& moves) {
  moves.screens.push_back({"Splash", IsSplashUp, [](Player& player) {
                             player.Wait(kSettleSeconds);
                             LookAt(player, "Splash");
                           }});
  moves.screens.push_back(Closing("Debug", "CloseDebug"));
  // The privacy choices, opened from the settings, lie over them.
  moves.screens.push_back(Closing("Consent", "AcceptConsent"));
  moves.screens.push_back(Closing("Settings", "CloseSettings"));
  moves.screens.push_back(Closing("LevelList", "CloseLevels"));
  moves.screens.push_back({"Hub",
                           [](Player& player) {
                             // Being in the menu is not enough: one of the two start buttons must
                             // also be within reach.
                             return Hub() && Hub()->inMainMenu &&
                                    (player.CanTap("Start") || player.CanTap("AcceptVip"));
                           },
                           PlayHub});
}

}  // namespace playtest
