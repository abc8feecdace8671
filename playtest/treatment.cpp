/*
 * Plays one step of a treatment, from the tool's arrival to the picture afterwards.
 * PlayRunningStep follows the current tool and starts PlayTool for each; PlayTool takes turns
 * between the option tray, the moves for that tool and the HUD's buttons. PlayTool never returns
 * by itself: the stop given to PlayUnless drops it when the tool or the step changes. That same
 * stop feeds Reach, which measures how far tools travel for the finger's way.
 */
#include "playtest/treatment.h"

#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "gameplay/abstract_procedure.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/gameplay_view.h"
#include "playtest/option_tray.h"

namespace playtest {
namespace {

// The fly-in and the camera's move.
constexpr float kArrivalSeconds = 1.2f;
constexpr float kSecondsBetweenShots = 2.5f;
constexpr int kMostShotsOfATool = 4;
// How long a careful player works on once she is offered to go on.
constexpr float kPerfectionistSeconds = 6;

Ref<GameplayController> PlayLoop() {
  const Ref<GameManager> game = RunningGame();
  return game ? game->m_Gameplay : nullptr;
}

void Work(Player& player, const Moves& moves, AbstractTool& tool) {
  // The moves added last are asked first, so they take precedence over earlier ones for the same
  // tool. The extra frame makes time pass even if the move returned at once; without it the loop
  // in PlayTool could spin without ever reaching a stop.
  for (auto work = moves.tools.rbegin(); work != moves.tools.rend(); ++work) {
    if ((*work)(player, tool)) return player.Frame();
  }
  throw Failure{"the player has no moves for " + tool.Describe()};
}

/// The HUD's button that ends the step or its stage, if one is on offer.
Ref<Node> OfferedButton(const Player& player) {
  const GameplayView& hud = *PlayLoop()->m_GameplayView;
  // The order matters: m_NextStep wins when both can be tapped.
  for (const Ref<Button>& button : {hud.m_NextStep, hud.m_NextButton}) {
    if (player.CanTap(button->Owner())) return button->Owner();
  }
  return {};
}

void PlayTool(Player& player, const Moves& moves, const Ref<AbstractTool>& tool, const std::string& name) {
  GameRun& run = player.Run();
  player.Wait(kArrivalSeconds);
  player.Shot(name + "-before");

  TrayChooser tray;
  int shots = 0;
  double next_shot = run.Seconds() + kSecondsBetweenShots;
  std::optional<double> reset_time;
  // About half the time a careless player plans one reset, 1 to 4 seconds after the arrival; a
  // careful one never does.
  if (player.Blunders()) reset_time = run.Seconds() + player.dice.Float(1, 4);
  std::optional<double> go_on_time;
  const auto is_due = [&](const std::optional<double>& time) { return time && run.Seconds() >= *time; };
  // The stop for the work. As it is looked at after the frames, it also takes the pictures and
  // notices when a button is offered.
  const auto looks_up = [&] {
    if (run.Seconds() >= next_shot && shots++ < kMostShotsOfATool) {
      player.Shot(name + "-during");
      // The gaps grow with the count, so the four pictures come about 2.5, 5, 10 and 17.5 seconds
      // into the work.
      next_shot = run.Seconds() + kSecondsBetweenShots * shots;
    }
    // Set once and kept until it is used, so a button that goes away for a moment does not start
    // the countdown again.
    if (!go_on_time && OfferedButton(player))
      go_on_time = run.Seconds() + (player.Blunders() ? 0 : kPerfectionistSeconds);
    return tray.HasNewCards() || is_due(reset_time) || is_due(go_on_time);
  };

  for (;;) {
    if (tray.HasNewCards()) tray.Choose(player);
    player.PlayUnless(looks_up, [&] { Work(player, moves, *tool); });
    const bool resets = is_due(reset_time);
    // If only the tray broke off the work, the next round deals with it. When both times are due,
    // the reset goes first and the other stays set for the following round.
    if (!resets && !is_due(go_on_time)) continue;
    (resets ? reset_time : go_on_time).reset();
    player.Wait(0.4f);
    const Ref<Node> button =
        resets ? Ref<Node>{PlayLoop()->m_GameplayView->m_ResetButton->Owner()} : OfferedButton(player);
    // Tap waits for as long as its control cannot be tapped, so the stop gives up on a button that
    // has gone.
    if (player.CanTap(button)) player.PlayUnless([&] { return !player.CanTap(button); }, [&] { player.Tap(button); });
    player.Wait(kArrivalSeconds);
  }
}

/// How far each tool goes on screen for the finger's way, while the finger is down.
class Reach {
 public:
  void Sample(const Player& player, const Ref<AbstractTool>& tool) {
    const bool down = player.IsDown() && tool && tool->m_Tool && tool->m_Tool->ActiveInHierarchy();
    const Vec2 finger = player.Finger();
    const Vec2 place = down ? OnScreen(tool->m_Tool->Position()) : Vec2{0};
    // Counts only the way between two samples of the same tool with the finger down in both, so
    // the jump to a new grip adds nothing.
    if (down && last_ && last_->tool == tool) {
      Way& way = WayOf(tool->Owner()->Name());
      way.finger += glm::distance(finger, last_->finger);
      way.tool += glm::distance(place, last_->place);
    }
    last_ = down ? std::optional<Last>{{tool, finger, place}} : std::nullopt;
  }

  /// The finger's way in pixels, and the tool's for each of them; nothing for a tool that moves another part.
  std::string Describe() const {
    std::string text;
    for (const Way& way : ways_) {
      // Ways below one pixel are left out, which also keeps the divisor away from zero. A finger's
      // 400 pixels and a tool's 600 print as "400 px, 1.50 x".
      if (way.finger >= 1 && way.tool >= 1)
        text += fmt::format("   {} {:.0f} px, {:.2f} x", way.tool_name, way.finger, way.tool / way.finger);
    }
    return text;
  }

 private:
  struct Last {
    Ref<AbstractTool> tool;
    Vec2 finger;
    Vec2 place;
  };
  struct Way {
    std::string tool_name;
    float finger = 0;
    float tool = 0;
  };

  // The reference holds only until the next new name is added, which may move the elements.
  Way& WayOf(const std::string& tool_name) {
    const auto found = std::ranges::find(ways_, tool_name, &Way::tool_name);
    return found != ways_.end() ? *found : ways_.emplace_back(Way{tool_name});
  }

  std::optional<Last> last_;
  std::vector<Way> ways_;
};

}  // namespace

bool IsStepRunning() {
  const Ref<GameplayController> loop = PlayLoop();
  // The order guards the calls: the loop and its procedure must exist before the owner is asked.
  return loop && loop->CurrentProcedure() && !loop->isToolComplete &&
         loop->CurrentProcedure()->Owner()->ActiveInHierarchy();
}

void PlayRunningStep(Player& player, const Moves& moves) {
  const Ref<GameplayController> loop = PlayLoop();
  const Ref<AbstractProcedure> step = loop->CurrentProcedure();
  const int level = loop->m_LevelData->m_LevelNumber;
  const std::string name{ToString(step->m_ToolType)};
  const double start = player.Run().Seconds();

  Reach reach;
  // Sampling belongs to the test because the test runs after the frames. Testing twice within one
  // frame does no harm, as the second sample finds no distance.
  const auto step_is_over = [&] {
    reach.Sample(player, loop->CurrentTool());
    return !IsStepRunning() || loop->CurrentProcedure() != step;
  };
  while (!step_is_over()) {
    const Ref<AbstractTool> tool = loop->CurrentTool();
    // Patience starts anew for each tool, not for each turn of work, so a tool that never
    // completes ends in a Failure that names it.
    player.Progress(fmt::format("level {}, {}, {}", level, name, tool->Owner()->Name()));
    player.PlayUnless([&] { return step_is_over() || loop->CurrentTool() != tool; },
                      [&] { PlayTool(player, moves, tool, name); });
  }

  if (player.Run().Options().report_steps) {
    fmt::print("{} {:<4} {:<26} {:5.1f} s{}\n", RunningGame()->isVIPLevel ? "VIP  " : "level", level, name,
               player.Run().Seconds() - start, reach.Describe());
  }
  player.Progress(fmt::format("level {}, after {}", level, name));
  player.Wait(0.3f);
  player.Shot(name + "-after");
  // Half the time a careless player taps a random point, at least a tenth of the screen away from
  // each edge, whatever is there.
  if (player.Blunders()) player.Tap(kScreenSize * Vec2{player.dice.Float(0.1f, 0.9f), player.dice.Float(0.1f, 0.9f)});
}

}  // namespace playtest
