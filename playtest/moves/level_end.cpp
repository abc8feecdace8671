#include "core/game_manager.h"
#include "playtest/moves.h"
#include "playtest/moves/screens.h"
#include "screens/day_completed_view.h"
#include "screens/level_end_view.h"
#include "screens/tools_shelf_view.h"
#include "screens/tools_unlock_view.h"

namespace playtest {
namespace {

/// Long enough for a reward to be paid and its screen to close.
constexpr float kPayoutSeconds = 3;

/// A careless player taps twice. If the screen is still up afterwards, the video was not watched to its end.
void Choose(Player& player, std::string_view button) {
  if (const std::optional<Vec2> place = player.FindControl(button); place && player.Blunders()) {
    player.Tap(*place);
    player.Tap(*place);
  } else {
    player.Tap(button);
  }
  player.Wait(kPayoutSeconds);
}

void WatchEnding(Player& player) {
  player.Wait(1.4f);
  player.ShotOnce("level-end-pose");
  player.Wait(1.3f);
  player.ShotOnce("level-end-photo");
  player.Wait(1.8f);
  player.ShotOnce("level-end-satisfaction");
  player.WaitUntil([&] { return player.CanTap("Continue"); });
}

/// A careful player takes the plain reward; a careless one may try for seven times as much.
void PlayLevelEnd(Player& player) {
  if (!player.CanTap("Continue")) WatchEnding(player);
  if (!player.Blunders()) player.Wait(2.2f);
  player.ShotOnce(RunningGame()->isVIPLevel ? "level-end-vip-reward" : "level-end-reward");
  if (player.Blunders(0.1f) && player.CanTap("OpenPhone")) {
    player.Tap("OpenPhone");
    player.Wait(1);
  }
  Choose(player, player.CanTap("Earn7x") && player.Blunders() ? "Earn7x" : "Continue");
}

/// A careful player watches the video that a screen offers, if it comes.
void AnswerOffer(Player& player, std::string_view picture, std::string_view video, std::string_view decline) {
  player.WaitUntil([&] { return player.CanTap(decline); });
  player.ShotOnce(picture);
  Choose(player, player.Blunders() ? decline : video);
  if (VideoFailed(player) && player.CanTap(decline)) Choose(player, decline);
}

void LookAtShelf(Player& player) {
  if (!player.Blunders()) player.Wait(2.6f);
  player.ShotOnce("tool-shelf");
  player.Tap("CloseTools");
}

}  // namespace

void AddLevelEndMoves(Moves& moves) {
  moves.screens.push_back({"LevelEnd", IsShown(&GameManager::m_LevelEnd), PlayLevelEnd});
  moves.screens.push_back({"ToolUnlock", IsShown(&GameManager::m_ToolsUnlock),
                           [](Player& player) { AnswerOffer(player, "tool-unlock", "UnlockTool", "SkipTool"); }});
  moves.screens.push_back({"ToolShelf", IsShown(&GameManager::m_ToolShelfView), LookAtShelf});
  moves.screens.push_back({"DayEnd", IsShown(&GameManager::m_DayCompletedView),
                           [](Player& player) { AnswerOffer(player, "day-end", "CollectTips", "DeclineTips"); }});
}

}  // namespace playtest
