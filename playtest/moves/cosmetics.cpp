#include "engine/ui/button.h"
#include "playtest/moves.h"
#include "playtest/moves/painting.h"
#include "tools/cosmetics/eye_makeup_stencil.h"
#include "tools/cosmetics/eyelash_lifting.h"
#include "tools/cosmetics/stencil_selection_view.h"

namespace playtest {
namespace {

/// Fainter make-up than this cannot be seen on skin.
constexpr int kVisibleAlpha = 24;

void Brush(Player& player, MakeUpBrush& tool) {
  if (!tool.TakesTouches()) return;
  const Painting painting{.grid = 18, .steering = {.tolerance = 28, .give_up = 1}, .min_alpha = kVisibleAlpha};
  player.PlayUnless([&] { return !tool.TakesTouches(); }, [&] { PaintOver(player, tool.m_Stroke, painting); });
}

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
  if (!player.WaitUntil([&] { return player.CanTap(confirm); }, 2)) return;
  player.ShotOnce("stencil-picked");
  player.Tap(confirm);
}

void Stencil(Player& player, EyeMakeupStencil& tool) {
  if (!tool.IsStencilSelected()) return PickStencil(player, *tool.m_StencilSelectionView);
  Brush(player, tool);
}

void LiftLashes(Player& player, EyelashLifting& tool) {
  constexpr float kPull = 640;
  if (!tool.IsGlueApplied()) {
    // The brush comes in last.
    if (tool.m_Tool->Position().y < tool.m_StartPoint->Position().y - 0.5f) return;
    return Brush(player, tool);
  }
  const auto layer = std::ranges::find_if(tool.m_Layers, [](const auto& each) { return each->Enabled(); });
  if (layer == tool.m_Layers.end() || !tool.m_tool2Model->ActiveSelf()) return;
  player.PlayUnless(
      [&] { return tool.IsLifting(); },
      [&] { player.Steer(AimAt(tool.m_Stroke.tip), AimAt((*layer)->WorldBounds().Center()), {.speed = 600}); });
  if (!tool.IsLifting()) return;
  player.DownOnWork(kScreenSize * Vec2{0.5f, 0.3f});
  player.MoveBy({0, kPull}, 700);
  player.ShotOnce("lashes-lifting");
}

}  // namespace

void AddCosmeticsMoves(Moves& moves) {
  moves.AddTool(Brush);
  moves.AddTool(Stencil);
  moves.AddTool(LiftLashes);
}

}  // namespace playtest
