/*
 * Plays the skin care tools: strips and masks that are put on and peeled off, blackheads, and
 * reshaping the face. The moves branch on the tool's stage or grip, so repeated calls carry a tool
 * from one step to the next. PeelAway serves both the strip and the mask, and ClearNose passes its
 * work on to PlaceAndPeel and then PullBlackheads.
 */
#include "engine/physics/collider.h"
#include "playtest/moves.h"
#include "playtest/moves/painting.h"
#include "tools/care/blackheads_tweezer.h"
#include "tools/care/face_fix_character_controller.h"
#include "tools/care/face_mask.h"

namespace playtest {
namespace {

/// Looks at the sheet for a moment, and pulls.
void PeelAway(Player& player, const Peel& peel, const std::string& name, float pause) {
  // PullOff puts the finger down anew at its own starting point, so an earlier touch has to end
  // first.
  if (player.IsDown()) player.Up();
  if (!player.Blunders()) player.Wait(pause);
  player.ShotOnce(name + "-on");
  // The condition also takes the picture, since it is asked while the pull is under way and can
  // catch the sheet half off.
  const auto watch = [&] {
    if (peel.Offset() < 0) player.ShotOnce(name + "-peeling");
    return peel.IsOff();
  };
  player.PlayUnless(watch, [&] { PullOff(player, peel); });
}

void PlaceAndPeel(Player& player, PeelOffStrip& strip) {
  using enum PeelOffStrip::Stage;
  if (strip.CurrentStage() == Peeling) return PeelAway(player, strip.m_Peel, strip.Owner()->Name(), 1.2f);
  // In stages other than placing and peeling there is nothing to do for the finger.
  if (strip.CurrentStage() != Placing) return;
  player.PlayUnless([&] { return strip.CurrentStage() != Placing; },
                    [&] {
                      if (player.Blunders()) player.Drag({300, 900}, {player.dice.Float(100, 1000), 500});
                      // The strip's target is its own parent node, so no separate spot has to be
                      // looked up.
                      player.Steer(AimAt(strip.m_Tool), AimAt(strip.m_Tool->Parent()), {.speed = 350});
                      player.Up();
                    });
}

void PullBlackheads(Player& player, BlackheadsRemover& tool) {
  constexpr float kPullPixels = 330;
  if (tool.IsGripping()) {
    if (player.IsDown() && player.Blunders()) player.Up();
    if (!player.IsDown()) player.DownOnWork();
    // Pulls towards the roomier half: from above the middle 330 pixels down and 66 to the right,
    // from below it the same distance up and 66 to the left.
    const Vec2 way = player.Finger().y > kScreenSize.y / 2 ? Vec2{0.2f, -1} : Vec2{-0.2f, 1};
    player.PlayUnless([&] { return !tool.IsGripping(); }, [&] { player.MoveBy(way * kPullPixels, 450); });
    player.ShotOnce("blackhead-pulled");
    return;
  }
  const std::vector<Ref<Collider>> left = tool.BlackheadsLeft();
  if (left.empty()) return;
  const Aim target = AimAt(left.front()->Owner());
  if (!player.IsDown()) player.DownOnWork();
  // When the jaws grip, the aim turns into the tool's own place. The steering then has nowhere
  // left to go, and the next call can pull.
  player.Steer(AimAt(tool.m_Tool), [&] { return tool.IsGripping() ? OnScreen(tool.m_Tool->Position()) : target(); },
               {.speed = 450});
}

void ClearNose(Player& player, BlackheadsTweezer& tool) {
  // The strip has to be off completely before the tweezers get their turn.
  if (tool.m_MaskStrip->CurrentStage() != PeelOffStrip::Stage::Off) return PlaceAndPeel(player, *tool.m_MaskStrip);
  if (!player.IsDown()) player.Wait(0.4f);
  PullBlackheads(player, tool);
}

void ApplyMask(Player& player, FaceMask& tool) {
  if (tool.IsCovered()) return PeelAway(player, tool.m_Peel, "mask", 2.2f);
  // Painting is broken off as soon as the mask covers enough for the tool, even in the middle of a
  // pass.
  player.PlayUnless([&] { return tool.IsCovered(); }, [&] { PaintOver(player, tool.m_Stroke); });
}

/// Drags one part back by as far as it is out of place, and lets go.
void Reshape(Player& player, FaceFixCharacterController& tool) {
  constexpr float kGentleSpeed = 110;
  const CharacterBodyPart part = tool.CurrentPart();
  if (part == CharacterBodyPart::None) return;
  if (player.IsDown()) player.Up();
  player.Wait(0.5f);
  player.ShotOnce(fmt::format("reshaping-{}", static_cast<int>(part)));
  player.DownOnWork();
  if (player.Blunders()) {
    player.MoveBy(player.dice.InsideUnitCircle() * 200.0f);
    return player.Up();
  }

  const auto& shapes = tool.ShapesOf(part);
  // One unit of blend weight becomes one pixel of drag. With left at 60 and right at 0 the finger
  // moves 60 to the right; with left at 0 and right at 40 it moves 40 to the left.
  const auto way_back = [&](int back, int forth) { return tool.GetBlendWeight(back) - tool.GetBlendWeight(forth); };
  // A cheek answers both directions with the same two shapes.
  const bool is_cheek = part == CharacterBodyPart::Cheek || part == CharacterBodyPart::CheekBlow;
  // For a cheek the vertical part stays 0, as the same two shapes would otherwise be corrected
  // twice.
  player.MoveBy({way_back(shapes.left, shapes.right), is_cheek ? 0 : way_back(shapes.down, shapes.up)}, kGentleSpeed);
  player.ShotOnce("reshaping-in-place");
  player.Up();
}

}  // namespace

void AddSkinCareMoves(Moves& moves) {
  moves.AddTool(PlaceAndPeel);
  moves.AddTool(PullBlackheads);
  moves.AddTool(ClearNose);
  moves.AddTool(ApplyMask);
  moves.AddTool(Reshape);
}

}  // namespace playtest
