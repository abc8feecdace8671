// The nail tools.

#include "character/character_controls.h"
#include "character/character_nail_refs.h"
#include "core/game_const.h"
#include "playtest/moves.h"
#include "playtest/moves/painting.h"
#include "tools/nails/dentist_tooth_cavity.h"
#include "tools/nails/nail_buff_controller.h"
#include "tools/nails/nail_cutter.h"
#include "tools/nails/nail_filer.h"
#include "tools/nails/nail_polish_split.h"

namespace playtest {
namespace {

/// Keeps moving: she goes for a bit of crust that is left a little way off.
void Buff(Player& player, NailBuffController& buffer) {
  const Ref<Node> crust = GameConst.CurrentCharacter->CharacterNailRefs->_toeNailBuff->Owner();
  const Mesh& mesh = *crust->Get<MeshRenderer>()->mesh;
  // An empty list must not reach the minimum below, which needs at least one vertex.
  if (mesh.Triangles().empty() || buffer.ToolCompleted) return;
  const auto place_of = [&](int vertex) { return crust->PointToWorld(mesh.Positions()[vertex]); };
  const Vec2 tip = OnScreen(buffer.CavityRemovalPoint->Position());
  const float stride = player.dice.Float(60, 220);
  // Only vertices that a triangle still uses are candidates. She takes the one whose distance from
  // the tip comes closest to the stride: with a stride of 100, distances of 20, 90 and 300 miss it
  // by 80, 10 and 200, so the second wins.
  const int next = std::ranges::min(mesh.Triangles(), {}, [&](int vertex) {
    return std::abs(glm::distance(OnScreen(place_of(vertex)), tip) - stride);
  });
  player.Steer(AimAt(buffer.CavityRemovalPoint), AimAt(place_of(next)),
               {.tolerance = 20, .speed = 800, .give_up = 0.6f});
  if (player.Blunders(0.05f)) player.Up();
}

void Rub(Player& player, NailPaintingTool& tool) { PaintOver(player, tool.m_Stroke, {.grid = 26, .pitch = 0.45f}); }

// The polish is itself a NailPaintingTool, so once a colour is chosen it is rubbed on like the
// rest.
void Paint(Player& player, NailPolishSplit& polish) {
  if (polish.IsWaitingForColor()) return;
  Rub(player, polish);
}

void Cut(Player& player, NailCutter& cutter) {
  // Off the point she holds back, except for an occasional cut in the wrong place.
  if (!cutter.IsAtPoint() && !player.Blunders(0.1f)) return;
  player.Wait(0.5f);
  player.DownOnWork();
  player.Up();
}

void File(Player& player, NailFiler& /*file*/) {
  player.DownOnWork();
  // A careful player holds on for the full 5 seconds; a careless one lets go after a second at
  // most.
  player.Wait(player.Blunders() ? player.dice.Float(0.2f, 1) : 5);
  player.Up();
}

}  // namespace

void AddNailMoves(Moves& moves) {
  moves.AddTool(Buff);
  moves.AddTool(Rub);
  moves.AddTool(Paint);
  moves.AddTool(Cut);
  moves.AddTool(File);
}

}  // namespace playtest
