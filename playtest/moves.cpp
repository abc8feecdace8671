/*
 * Gives the moves access to the running game and collects them from all areas into one list.
 */
#include "playtest/moves.h"

#include "core/game_manager.h"
#include "engine/scene/scenes.h"

namespace playtest {
namespace {

RunGlobal<Ref<GameManager>> found_game;

}  // namespace

Ref<GameManager> RunningGame() {
  Ref<GameManager>& game = found_game;
  // Searches again on each call while nothing has been found, so an early call returns an empty
  // reference and a later one can still succeed.
  if (!game) game = FindInScenes<GameManager>();
  return game;
}

// Each is defined in the file of playtest/moves/ that bears its name.
void AddAdvertisementMoves(Moves& moves);
void AddCosmeticsMoves(Moves& moves);
void AddDecorMoves(Moves& moves);
void AddGroomingMoves(Moves& moves);
void AddHubMoves(Moves& moves);
void AddLevelEndMoves(Moves& moves);
void AddMetaMoves(Moves& moves);
void AddNailMoves(Moves& moves);
void AddPiercingMoves(Moves& moves);
void AddSkinCareMoves(Moves& moves);
void AddSpaMoves(Moves& moves);

// The order of the calls counts: of screens the first match is played, but of tools the last one
// added wins.
Moves AllMoves() {
  Moves moves;
  AddAdvertisementMoves(moves);
  AddMetaMoves(moves);
  AddLevelEndMoves(moves);
  AddDecorMoves(moves);
  AddHubMoves(moves);
  AddGroomingMoves(moves);
  AddNailMoves(moves);
  AddCosmeticsMoves(moves);
  AddPiercingMoves(moves);
  AddSkinCareMoves(moves);
  AddSpaMoves(moves);
  return moves;
}

}  // namespace playtest
