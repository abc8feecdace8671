/*
 * Gives the player her moves for the spa tools. Each function plays one turn with its tool and
 * picks what to do from the state that the tool is in, keeping nothing of its own between calls,
 * so a turn that returns early can be taken up by the next call. AddSpaMoves hands them all to the
 * table of moves.
 */
#include "gameplay/shower_controller.h"
#include "playtest/moves.h"
#include "playtest/moves/painting.h"
#include "tools/care/bubbles_controller.h"
#include "tools/care/disinfectant_face_spray.h"
#include "tools/care/disinfectant_face_spray_new.h"
#include "tools/care/fish_pedicure.h"
#include "tools/care/scrubber.h"
#include "tools/care/waxing.h"

namespace playtest {
namespace {

void FeedFish(Player& player, FishPedicure& /*tool*/) {
  player.DownOnWork();
  // A careful player holds on for 30 seconds unless a stop of an enclosing PlayUnless drops the
  // move first.
  player.Wait(player.Careless() ? player.dice.Float(0.5f, 4) : 30);
  player.Up();
  player.Wait(0.3f);
}

void Scrub(Player& player, Scrubber& tool) {
  PaintOver(player, tool.m_Stroke,
            {.grid = 36, .pitch = 0.5f, .steering = {.tolerance = 60, .speed = 1100, .give_up = 1.2f}});
}

void Wax(Player& player, Waxing& tool) {
  using enum Waxing::Stage;
  constexpr float kDryingSeconds = 2.2f;
  if (tool.CurrentStage() == Painting) {
    // The stroke is dropped once the stage changes, so the painting does not go on into the next
    // stage.
    player.PlayUnless([&] { return tool.CurrentStage() != Painting; }, [&] { PaintOver(player, tool.m_Stroke); });
  } else if (tool.CurrentStage() == Peeling) {
    if (!player.Blunders()) player.Wait(kDryingSeconds);
    player.ShotOnce("wax-dried");
    // This stop always returns false and so drops nothing. It is passed because it is looked at
    // after the frames of the pull, which lets it take a picture once the offset exceeds 0.02.
    player.PlayUnless(
        [&] {
          if (tool.m_Peel.Offset() > 0.02f) player.ShotOnce("wax-peeling");
          return false;
        },
        [&] { PullOff(player, tool.m_Peel); });
  }
}

void Spray(Player& player, DisinfectantFaceSprayNEW& tool) {
  // The search for the nearest mark below needs at least one.
  if (tool.MarksLeft().empty()) return;
  const Aim nozzle = AimAt(tool.rb_InfectionDetector);
  const auto distance = [&](const Ref<Node>& mark) { return glm::distance(OnScreen(mark->Position()), nozzle()); };
  player.Steer(nozzle, AimAt(std::ranges::min(tool.MarksLeft(), {}, distance)), {.tolerance = 30, .speed = 500});
}

void LatherAndRinse(Player& player, BubblesController& tool) {
  if (!tool.IsShowerActive()) {
    if (!player.IsDown()) player.DownOnWork();
    // If no shower starts within 2 seconds, a careful player returns with the finger still down
    // and goes on from there in her next turn.
    if (!player.WaitUntil([&] { return tool.IsShowerActive(); }, 2) && !player.Blunders()) return;
    player.Up();
    player.Wait(0.5f);
    if (tool.IsShowerActive()) player.ShotOnce("lathered");
    return;
  }
  const auto highest = std::ranges::find_if(tool.Bubbles(), [](const auto& bubble) { return bubble->IsRunning(); });
  if (highest == tool.Bubbles().end()) return;
  const Ref<Node> bubble = (*highest)->Owner();
  // The origin gets the bubble's depth before it is projected, so that both points are compared in
  // the same plane.
  const Aim spray = [&, depth = bubble->Position().z] {
    return OnScreen(WithZ(tool._showerController->SprayOrigin(), depth));
  };
  if (!player.IsDown()) player.DownOnWork();
  player.Steer(spray, AimAt(bubble), {.tolerance = 50, .speed = 700});
}

void MistFace(Player& player, DisinfectantFaceSpray& tool) { PaintOver(player, tool.m_Stroke); }

}  // namespace

void AddSpaMoves(Moves& moves) {
  moves.AddTool(FeedFish);
  moves.AddTool(Scrub);
  moves.AddTool(Wax);
  moves.AddTool(Spray);
  moves.AddTool(MistFace);
  moves.AddTool(LatherAndRinse);
}

}  // namespace playtest
