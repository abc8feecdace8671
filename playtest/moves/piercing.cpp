/*
 * Plays the piercing tools: marking a spot, driving needles through, choosing jewellery and beads,
 * and putting them in. The moves read the state of their tool on entry and do only the step that
 * fits, so a piercing takes several calls. ChoosePiece and Uncover serve both the gun and the
 * earring tool, and OpenSpotsBeside finds spots for the pen and the gun.
 */
#include "playtest/moves/piercing.h"

#include "engine/ui/widget.h"
#include "playtest/moves.h"
#include "tools/piercing/beads_box.h"
#include "tools/piercing/beads_placing.h"
#include "tools/piercing/jewel_models.h"
#include "tools/piercing/piercing_earing.h"
#include "tools/piercing/piercing_gun.h"
#include "tools/piercing/piercing_needle.h"
#include "tools/piercing/piercing_needle_curve.h"
#include "tools/piercing/piercing_pointer.h"

namespace playtest {
namespace {

/// Waits until `node` has stopped moving.
void LetSettle(Player& player, Ref<Node> node) {
  const Aim aim = AimAt(node);
  // Compares places 0.2 seconds apart and stops when they differ by half a pixel or less. The
  // first comparison is with (-1, -1), which normally forces at least one wait.
  for (Vec2 before{-1}; glm::distance(before, aim()) > 0.5f; player.Wait(0.2f)) before = aim();
}

bool IsOnScreen(Ref<Node> node) { return Rect{Vec2{0}, kScreenSize}.Contains(OnScreen(node->Position())); }

/// The open spots of the body part that the customer presents.
std::vector<Ref<PiercingPoint>> OpenSpotsBeside(const PiercingPoint& current) {
  // The search starts from the point's parent, so it also finds the other points under that
  // parent.
  std::vector<Ref<PiercingPoint>> spots = current.Owner()->Parent()->GetAllInChildren<PiercingPoint>();
  std::erase_if(spots, [](const Ref<PiercingPoint>& spot) { return !spot->isPierceable; });
  return spots;
}

void MarkSpot(Player& player, PiercingPointer& pen) {
  if (!pen.CurrentPoint() || pen.IsBusy()) return;
  // The choice and the aim come after this, when the body part no longer moves under the pen.
  LetSettle(player, pen.CurrentPoint()->Owner());
  const std::vector<Ref<PiercingPoint>> spots = OpenSpotsBeside(*pen.CurrentPoint());
  if (spots.empty()) return;
  const auto wanted = std::ranges::find_if(spots, [](const auto& spot) { return spot->correctAnswer; });
  // A careless pick is drawn from all the open spots, so it may still hit the right one.
  const Ref<PiercingPoint> spot = wanted == spots.end() || player.Blunders() ? player.dice.Pick(spots) : *wanted;

  player.Wait(0.6f);
  player.Steer(AimAt(pen.m_Tool), AimAt(spot->Owner()));
  player.Wait(0.3f);
  player.ShotOnce("pen-on-" + spot->Owner()->Parent()->Name());
  player.Up();
  player.Wait(1);
}

/// Brings the needle to its spot, and then moves the finger by `stroke` again and again.
void Pierce(Player& player, NeedleTool& needle, Vec2 stroke) {
  if (!needle.m_Tool->ActiveSelf()) return;
  const Ref<Node> spot = needle.CurrentPoint()->Owner();
  if (!needle.IsPiercing()) {
    player.Wait(0.4f);
    player.ShotOnce(needle.Owner()->Name() + "-before-" + spot->Parent()->Name());
    // This call ends with the approach, which is broken off once the needle is piercing. The
    // stroke belongs to a later call, which finds IsPiercing true.
    player.PlayUnless([&] { return needle.IsPiercing(); },
                      [&] { player.Steer(AimAt(needle.m_ToolRigidbody), AimAt(spot)); });
    return;
  }
  // A stroke of (200, 0) starts 100 pixels left of the middle and ends 100 right of it. It is made
  // in two halves, so that the picture is taken with the needle halfway.
  player.DownOnWork(kScreenSize * 0.5f - stroke * 0.5f);
  if (player.Blunders()) player.MoveBy(-stroke * 0.3f, 600);
  player.MoveBy(stroke * 0.5f, 300);
  player.ShotOnce(needle.Owner()->Name() + "-through-" + spot->Parent()->Name());
  player.MoveBy(stroke * 0.5f, player.Blunders() ? Player::kTopSpeed : 300);
  player.Up();
}

void PushNeedle(Player& player, PiercingNeedle& needle) {
  // The push follows the way the needle points on the x axis, to the left or to the right.
  Pierce(player, needle, {needle.m_Tool->Forward().x < 0 ? -200 : 200, 0});
}

void RollNeedle(Player& player, PiercingNeedleCurve& needle) { Pierce(player, needle, {0, -500}); }

/// The slot of the piece to take, in view and unlocked; or empty while the tray is not ready.
Ref<Slot> ChoosePiece(Player& player, JewelleryTool& tool) {
  JewelleryTray& tray = *tool.m_Tray;
  // The comparison is exact, so a tray that is still sliding does not count as ready.
  const auto ready = [&tray] { return tray.Owner()->ActiveSelf() && tray.Owner()->Position() == tray.TrayInitPos; };
  if (!ready()) return {};
  player.Wait(0.5f);
  // It may have slid away meanwhile; a tray that never comes back is a stall, which the player's patience reports.
  if (!ready()) return {};
  player.ShotOnce(tool.Owner()->Name() + "-tray-" + tool.CurrentPoint()->Owner()->Parent()->Name());
  std::vector<Ref<Slot>> slots = tray.Slots();
  // Empty slots go first, as the search for the correct piece looks into each slot's piece
  // unchecked.
  std::erase_if(slots, [](const Ref<Slot>& slot) { return !slot->Piece(); });
  const auto wished = std::ranges::find_if(slots, [](const Ref<Slot>& slot) { return slot->Piece()->isCorrect; });
  const Ref<Slot> slot = wished == slots.end() || player.Blunders() ? player.dice.Pick(slots) : *wished;
  if (Uncover(player, tray, *slot)) return slot;
  const auto free = std::ranges::find_if(slots, [](const Ref<Slot>& each) { return !each->IsLocked(); });
  // The first unlocked piece is a fallback for a failed video only. In other cases she returns
  // with nothing, and the caller leaves the piece for another turn.
  return VideoFailed(player) && free != slots.end() && Uncover(player, tray, **free) ? *free : nullptr;
}

void ShootStud(Player& player, PiercingGun& gun) {
  if (gun.IsBusy()) return;
  // Even with a piece loaded she now and then goes back to the tray for another.
  if (!gun.HeldPiece() || player.Blunders(0.3f)) {
    if (const Ref<Slot> slot = ChoosePiece(player, gun)) player.Tap(OnScreen(slot->Owner()->Position()));
    return player.Wait(0.4f);
  }
  const Ref<Node> spot = OpenSpotsBeside(*gun.CurrentPoint()).at(0)->Owner();
  player.Steer(AimAt(gun.m_Tool), AimAt(spot));
  player.Wait(0.5f);
  player.ShotOnce("Gun-charging-" + spot->Parent()->Name());
  // The finger stays down for up to 3 seconds, until the piece has left the gun. A blunder skips
  // that wait and lifts at once, which counts as not fired.
  const bool fired = !player.Blunders(0.3f) && player.WaitUntil([&] { return !gun.HeldPiece(); }, 3);
  player.Up();
  if (!fired) return;
  player.Wait(0.7f);
  player.ShotOnce("Gun-fired-" + spot->Parent()->Name());
}

void InsertPiece(Player& player, PiercingEaring& tool) {
  const Ref<Slot> slot = ChoosePiece(player, tool);
  if (!slot) return;
  // Remembered before the piece goes in, since the picture afterwards is named after this spot and
  // the tool may have moved on to another.
  const Ref<PiercingPoint> spot = tool.CurrentPoint();
  player.Down(OnScreen(slot->Owner()->Position()));
  player.Wait(0.2f);
  if (player.Blunders(0.3f)) return player.Up();
  // The drag is over as soon as the tool no longer holds the piece.
  player.PlayUnless([&] { return !tool.HeldPiece(); },
                    [&] { player.Steer(AimAt(tool.m_ToolRigidbody), AimAt(spot->Owner()), {.speed = 450}); });
  player.Up();
  player.Wait(2);
  player.ShotOnce("Earring-in-" + spot->Owner()->Parent()->Name());
}

void PlaceBead(Player& player, BeadsPlacing& tool) {
  if (!tool.AwaitsBead()) return;
  const std::vector<Ref<BeadsBox>>& boxes = tool.boxesController->beadsBoxes;
  if (!player.Blunders()) LetSettle(player, boxes.at(0)->Owner());
  if (player.Blunders()) {
    const Vec2 middle = OnScreen(tool.trayCanvas->Owner()->Position());
    // The swipe starts 300 right of the middle and ends between 300 left and 480 right of it, so
    // it covers up to 600 pixels leftwards or 180 rightwards.
    player.Drag(middle + Vec2{300, 0}, middle + Vec2{player.dice.Float(-300, 480), 0});
  }

  // An open box, or else the nearest one, which comes to the middle.
  const auto open = std::ranges::find_if(boxes, [](const Ref<BeadsBox>& box) { return box->IsOpened(); });
  const Ref<BeadsBox> box = open == boxes.end() || player.Blunders() ? player.dice.Pick(boxes) : *open;
  player.Wait(0.5f);
  // A box picked at random may lie outside the view, where a tap could not reach it.
  if (!IsOnScreen(box->Owner())) return;
  player.ShotOnce("Beads-tray");
  player.Tap(OnScreen(box->Owner()->Position()));
  player.Wait(1.2f);
}

}  // namespace

bool Uncover(Player& player, const JewelleryTray& tray, const Slot& slot) {
  while (!IsOnScreen(slot.Owner())) {
    // The slot is known to be off the screen here, so the sign of x tells the side: at -150 she
    // taps the left arrow.
    const bool onTheRight = OnScreen(slot.Owner()->Position()).x > 0;
    player.Tap(OnScreen((onTheRight ? tray.RightArrow : tray.LeftArrow)->Position()));
    player.Wait(0.6f);
  }
  if (slot.IsLocked()) {
    player.Tap(OnScreen(slot.Owner()->Position()));
    player.Wait(0.5f);
  }
  // The lock is read again after the tap, so a slot that was opened by it counts as free.
  return !slot.IsLocked();
}

void AddPiercingMoves(Moves& moves) {
  moves.AddTool(MarkSpot);
  moves.AddTool(PushNeedle);
  moves.AddTool(RollNeedle);
  moves.AddTool(ShootStud);
  moves.AddTool(InsertPiece);
  moves.AddTool(PlaceBead);
}

}  // namespace playtest
