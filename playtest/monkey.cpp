/*
 * Plays by chance to reach states that a sensible player would not. Until the time is up, each
 * round of `RunMonkey` makes `Fidget` tap, drag, wait or play properly for some seconds, with all
 * choices drawn from the player's dice. A customer is served at the end, which shows that the game
 * can still be played after the disorder.
 */
#include "engine/ui/interface.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

Vec2 Anywhere(Player& player) { return kScreenSize * Vec2{player.dice.Float(), player.dice.Float()}; }

// Blind taps alone would seldom leave the first screen.
Vec2 OnSomeControl(Player& player) {
  std::vector<ui::VisibleWidget> widgets = ui::VisibleWidgets();
  std::erase_if(widgets, [](const ui::VisibleWidget& widget) { return !widget.is_control; });
  if (widgets.empty()) return Anywhere(player);
  // A control's centre may lie beyond the edge, as in a scrolled list; an x of -50 becomes 0.
  return glm::clamp(player.dice.Pick(widgets).rect.Center(), Vec2{0}, kScreenSize);
}

void Fidget(Playthrough& game) {
  Player& player = game.player;
  const Vec2 point = player.dice.Float() < 0.5f ? OnSomeControl(player) : Anywhere(player);
  switch (player.dice.Int(0, 8)) {
    case 0:
      // Falls through to a second tap at the same point, which makes a double tap.
      player.Tap(point);
      [[fallthrough]];
    case 1:
    case 2:
      player.Tap(point);
      break;
    case 3:
    case 4:
      player.Down(point);
      for (int strokes = player.dice.Int(1, 5); strokes > 0; --strokes) {
        const Vec2 to = Anywhere(player);
        player.MoveTo(to, player.dice.Float(400, Player::kTopSpeed));
      }
      player.Up();
      break;
    case 5:
    case 6:
      player.Wait(player.dice.Float(0, 1));
      break;
    default: {
      // A few seconds of sense, broken off anywhere, take the monkey to the later steps and screens.
      const double end = game.run.Seconds() + player.dice.Float(1, 12);
      game.PlayUntil([&] { return game.run.Seconds() >= end; });
    }
  }
}

}  // namespace

void RunMonkey(Playthrough& game, float minutes) {
  const auto covers = game.moves.covers;
  while (game.run.Seconds() < minutes * 60) {
    // In about half the rounds nothing is known of covers, so an advertisement meets random
    // touches instead of being closed properly.
    game.moves.covers = game.player.dice.Float() < 0.5f ? covers : decltype(covers){};
    game.player.Progress(fmt::format("the monkey's second {:.0f}", game.run.Seconds()));
    Fidget(game);
  }
  // Put back whatever the last round drew, since the closing customer may meet advertisements too.
  game.moves.covers = covers;
  game.ServeCustomer();
}

}  // namespace playtest
