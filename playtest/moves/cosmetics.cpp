/*
 * Plays the make-up, lash, lipstick and hair colour steps by steering the tip of each tool over
 * its target. A move is called again until its tool is done, so most work in phases: they look at
 * the tool's state, do what it allows now, and return early when it is not ready.
 */
#include "character/character_controls.h"
#include "core/game_const.h"
#include "engine/ui/button.h"
#include "playtest/moves.h"
#include "playtest/moves/painting.h"
#include "tools/cosmetics/diy_eye_make_up.h"
#include "tools/cosmetics/eye_makeup_stencil.h"
#include "tools/cosmetics/eyelash_lifting.h"
#include "tools/cosmetics/hair_color.h"
#include "tools/cosmetics/lip_stick.h"
#include "tools/cosmetics/stencil_selection_view.h"

namespace playtest {
namespace {

/// Fainter make-up than this cannot be seen on skin.
constexpr int kVisibleAlpha = 24;

void Brush(Player& player, MakeUpBrush& tool) {
  if (!tool.TakesTouches()) return;
  const Painting painting{.grid = 18, .steering = {.tolerance = 28, .give_up = 1}, .min_alpha = kVisibleAlpha};
  // The condition breaks off the painting as soon as the tool stops taking touches, even in the
  // middle of the surface.
  player.PlayUnless([&] { return !tool.TakesTouches(); }, [&] { PaintOver(player, tool.m_Stroke, painting); });
}

// Chooses only among cards that can be tapped at the moment. If none can, it returns and the next
// call looks again.
void PickStencil(Player& player, const StencilSelectionView& strip) {
  std::vector<Ref<Node>> in_view;
  for (const Ref<StencilCard>& card : strip.Cards()) {
    if (player.CanTap(card->Owner())) in_view.emplace_back(card->Owner());
  }
  if (in_view.empty()) return;
  player.Tap(player.dice.Pick(in_view));
  if (player.Blunders()) player.Tap(player.dice.Pick(in_view));
  // It does not come after a video that she has declined.
  const Ref<Node> confirm = strip.Confirm->Owner();
  // Gives up after two seconds without confirming, so that the next call can pick another card.
  if (!player.WaitUntil([&] { return player.CanTap(confirm); }, 2)) return;
  player.ShotOnce("stencil-picked");
  player.Tap(confirm);
}

// The first calls pick and confirm a stencil; once one is selected, the later calls paint.
void Stencil(Player& player, EyeMakeupStencil& tool) {
  if (!tool.IsStencilSelected()) return PickStencil(player, *tool.m_StencilSelectionView);
  Brush(player, tool);
}

// Goes through glue, approach and pull. Glue is brushed on first; then the tool is steered to the
// first enabled layer until the lift begins, and a long upward drag completes it.
void LiftLashes(Player& player, EyelashLifting& tool) {
  constexpr float kPull = 640;
  if (!tool.IsGlueApplied()) {
    // The brush comes in last.
    if (tool.m_Tool->Position().y < tool.m_StartPoint->Position().y - 0.5f) return;
    return Brush(player, tool);
  }
  const auto layer = std::ranges::find_if(tool.m_Layers, [](const auto& each) { return each->Enabled(); });
  // Between layers there may be nothing to aim at yet, so this call ends without a touch.
  if (layer == tool.m_Layers.end() || !tool.m_tool2Model->ActiveSelf()) return;
  player.PlayUnless(
      [&] { return tool.IsLifting(); },
      [&] { player.Steer(AimAt(tool.m_Stroke.tip), AimAt((*layer)->WorldBounds().Center()), {.speed = 600}); });
  // The approach can end without starting a lift. Pulling then would move nothing, so the next
  // call steers again.
  if (!tool.IsLifting()) return;
  // Pressing low leaves room for the pull: on a screen of 1080 by 1920 it goes from a height of
  // 576 up to 1216.
  player.DownOnWork(kScreenSize * Vec2{0.5f, 0.3f});
  player.MoveBy({0, kPull}, 700);
  player.ShotOnce("lashes-lifting");
}

void ApplyLipstick(Player& player, LipStick& tool) {
  PaintOver(player, tool.m_Stroke, {.steering = {.tolerance = 24, .speed = 400}});
}

/// A nudge sets her spinning, and the can goes up and down over whatever comes by.
void SprayHair(Player& player, HairColor& tool) {
  constexpr float kLowest = -1.6f;
  constexpr float kHighest = 2;
  // First the top and then a random lower height, so that the can sweeps down the hair between the
  // two and each call covers other places.
  for (const float height : {kHighest, player.dice.Float(kLowest, 0.5f)}) {
    const Vec3 target =
        GameConst.CurrentCharacter->HeadBone->Position() + Vec3{player.dice.Float(-0.4f, 0.4f), height, 0};
    player.Steer(AimAt(tool.m_Stroke.tip), AimAt(target), {.tolerance = 40, .speed = 220});
    player.MoveBy({40, 0}, 700);
  }
}

/// The step ends when the finger lifts, so she does it all in one stroke.
void PaintFreely(Player& player, DiyEyeMakeUp& tool) {
  const Vec3 eye = GameConst.CurrentCharacter->HeadBone->Find("EyeL")->Position();
  const Aim tip = AimAt(tool.m_Stroke.tip);
  player.Steer(tip, AimAt(eye), {.speed = 200});
  player.Wait(1);
  // Three level passes, each 0.08 higher than the last and 0.45 wide, reaching a little further to
  // the right of the eye than to the left.
  for (const float height : {0.02f, 0.1f, 0.18f}) {
    player.Stroke(tip, {eye + Vec3{-0.2f, height, 0}, eye + Vec3{0.25f, height, 0}}, {.speed = 90});
  }
  player.Up();
}

}  // namespace

// `Brush` has to come first: it also accepts the stencil and lash tools, and the last match wins.
// Added after them, it would take their place, and no stencil would be picked.
void AddCosmeticsMoves(Moves& moves) {
  moves.AddTool(Brush);
  moves.AddTool(Stencil);
  moves.AddTool(LiftLashes);
  moves.AddTool(ApplyLipstick);
  moves.AddTool(SprayHair);
  moves.AddTool(PaintFreely);
}

}  // namespace playtest
