/*
 * Runs a script of one command a line against a playthrough. RunScript skips blank lines and
 * comments and splits the others into a verb and the rest; RunCommand picks the action by the verb
 * and what follows it, and a line that fits nothing ends the script with a Failure. Plain verbs
 * move the finger or report, while those with "play-" hand over to the playthrough.
 */
#include <sstream>

#include "engine/ui/interface.h"
#include "playtest/commands.h"

namespace playtest {
namespace {

void PrintWidgets() {
  for (const ui::VisibleWidget& widget : ui::VisibleWidgets()) {
    // The brackets mark a control that a tap would not work at the moment.
    const char* kind = widget.can_tap ? "button" : widget.is_control ? "(button)" : "text";
    fmt::print("{:<8} {:<28} {:4.0f} {:4.0f} {:4.0f} {:4.0f}  {}\n", kind, widget.node->Name(), widget.rect.min.x,
               widget.rect.min.y, widget.rect.max.x, widget.rect.max.y, widget.text);
  }
}

/// Returns false if the line is no command.
bool RunCommand(Playthrough& game, const std::string& verb, const std::string& rest) {
  Player& player = game.player;
  std::vector<float> numbers;
  std::istringstream words{rest};
  // Stops at the first word that is no number: "tap 100 200" yields two and taps a point, "tap
  // Play" yields none and taps by name.
  for (float number; words >> number;) numbers.push_back(number);
  const auto is = [&](std::string_view name, size_t count) { return verb == name && numbers.size() == count; };
  const Vec2 point = numbers.size() >= 2 ? Vec2{numbers[0], numbers[1]} : Vec2{0};

  if (is("wait", 1)) {
    // Slices of a second at most, each reported as progress, let a wait outlast the player's
    // patience: 2.5 is played as 1, 1 and 0.5.
    for (float left = numbers[0]; left > 0; left -= 1) {
      player.Progress("a wait");
      player.Wait(std::min(left, 1.0f));
    }
  } else if (is("tap", 2)) {
    player.Tap(point);
  } else if (verb == "tap" && !rest.empty()) {
    player.Tap(rest);
  } else if (is("down", 2)) {
    player.Down(point);
  } else if (is("move", 3)) {
    // The third number is the time in seconds: 300 pixels in 0.5 make 600 pixels a second. The
    // floor avoids a division by zero.
    player.MoveTo(point, glm::distance(point, player.Finger()) / std::max(numbers[2], 0.01f));
  } else if (is("up", 0)) {
    player.Up();
  } else if (verb == "type" && !rest.empty()) {
    player.Type(rest);
  } else if (is("widgets", 0)) {
    PrintWidgets();
  } else if (verb == "shot" && !rest.empty()) {
    GameRun::SaveScreen(rest);
  } else if (is("play-step", 0)) {
    game.PlayStep();
  } else if (verb == "play-until" && !rest.empty()) {
    rest == "Step" ? game.ReachStep() : game.PlayUntil(rest);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void RunScript(Playthrough& game, std::istream& script) {
  // A script sees advertisements as the player does, except while it has handed over to her.
  const auto covers = std::exchange(game.moves.covers, {});
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    std::istringstream words{line};
    std::string verb, rest;
    if (!(words >> verb) || verb.starts_with('#')) continue;
    // Drops the blanks after the verb but keeps those inside, so names of several words work.
    std::getline(words >> std::ws, rest);
    game.moves.covers = verb.starts_with("play-") ? covers : decltype(covers){};
    game.player.Progress(fmt::format("line {}, \"{}\"", number, line));
    if (!RunCommand(game, verb, rest)) throw Failure{fmt::format("line {} is no command: {}", number, line)};
    // Output to a pipe is buffered, so without this a reader would not see a command's result
    // before the next one runs.
    std::fflush(stdout);
  }
}

}  // namespace playtest
