/*
 * Plays the tools that pluck, trim, shave or clear ears one hair or piece at a time. A move takes
 * its candidates from the current customer or from the tool, lets Nearest choose by distance on
 * the screen, and steers the tool's tip there. A single call deals with one target at most and
 * often leaves the finger down, so the next call goes on from where this one stopped.
 */
#include "character/character_beard.h"
#include "character/character_controls.h"
#include "character/character_eyebrow.h"
#include "character/character_hair_tweezing.h"
#include "character/ear_hair_controls.h"
#include "core/game_const.h"
#include "playtest/moves.h"
#include "tools/care/beard_trimmer.h"
#include "tools/care/ear_hair_tweezer.h"
#include "tools/care/eyebrow_trimmer.h"
#include "tools/care/eyebrow_tweezer.h"
#include "tools/care/hair_tweezer.h"
#include "tools/care/waxing_gun.h"

namespace playtest {
namespace {

/// The middle of what can be touched.
Vec3 MiddleOf(const Ref<Node>& hair) { return hair->GetInChildren<Collider>()->WorldBounds().Center(); }

/// The active one that the screen shows nearest to the tool; empty when there is none.
Ref<Node> Nearest(std::vector<Ref<Node>> nodes, const AbstractTool& tool) {
  // The list came in by value, so dropping inactive nodes leaves the caller's own list as it was.
  std::erase_if(nodes, [](const Ref<Node>& node) { return !node->ActiveSelf(); });
  const Vec2 tip = OnScreen(tool.m_Tool->Position());
  const auto distance = [&](const Ref<Node>& node) { return glm::distance(OnScreen(node->Position()), tip); };
  // The minimum of an empty range is undefined, so the test for emptiness must stay in front.
  return nodes.empty() ? nullptr : std::ranges::min(nodes, {}, distance);
}

// A hair that is already in the jaws skips the approach, and the call goes straight to the pull.
void PluckOne(Player& player, Tweezer& tool, const std::vector<Ref<Node>>& hairs) {
  constexpr float kBackOff = 200;
  const Ref<Node> hair = Nearest(hairs, tool);
  if (!hair) return player.Wait(0.2f);
  const Aim tip = AimAt(tool.m_Tool);
  if (!tool.HeldHair()) {
    // Jaws that already lie on a hair must come at it afresh.
    const Vec2 target = OnScreen(MiddleOf(hair));
    // Screen y grows upwards, so this backs off below the hair: for a target at (500, 900) with
    // the tip 120 pixels away, she first goes to (500, 700).
    if (glm::distance(tip(), target) < kBackOff) player.Steer(tip, [=] { return target - Vec2{0, kBackOff}; });
    // Once a hair is held, or the chosen one is gone, the aim becomes the tip's own place. That
    // leaves no distance to cover, and it keeps MiddleOf from being asked about an empty
    // reference.
    player.Steer(tip, [&] { return tool.HeldHair() || !hair ? tip() : OnScreen(MiddleOf(hair)); },
                 {.tolerance = 4, .speed = 700});
  }
  if (!tool.HeldHair()) return;
  // The pull can run 110 + 12 * 25 = 410 pixels down. From 1150 it ends at 740; from just above
  // 700 it still ends near 290, on the screen.
  if (!player.IsDown() || player.Blunders() || player.Finger().y < 700) player.DownOnWork({540, 1150});
  player.Wait(0.15f);
  player.MoveBy({0, -110}, player.Blunders() ? Player::kTopSpeed : 500);
  player.ShotOnce(tool.Owner()->Parent()->Name() + "-pulling");
  // Short tugs, so that she stops soon after the hair has left the jaws.
  for (int tug = 0; tug < 12 && tool.HeldHair(); ++tug) player.MoveBy({0, -25}, 500);
  player.Wait(0.2f);
  player.ShotOnce(tool.Owner()->Parent()->Name() + "-plucked");
  player.Up();
}

void PluckBrow(Player& player, EyebrowTweezer& tool) {
  PluckOne(player, tool, GameConst.CurrentCharacter->m_Eyebrows->m_TweezerEyebrowsContainer->Children());
}

void PluckEars(Player& player, EarHairTweezer& tool) {
  const CharacterControls& customer = *GameConst.CurrentCharacter;
  const float yaw = SignedDegrees(customer.characterTransform->LocalEuler().y);
  // A careful player waits for the head to turn far enough: at a yaw of 30 she does nothing, at
  // -50 she goes for the right ear.
  if (std::abs(yaw) < 44 && !player.Careless()) return;
  const EarHairControls& ears = *customer.m_EarHairs;
  PluckOne(player, tool, (yaw > 0 ? ears.LeftEarContainer : ears.RightEarContainer)->Children());
}

void PluckFoot(Player& player, HairTweezer& tool) {
  PluckOne(player, tool, GameConst.CurrentCharacter->m_hairTweezing->m_TweezerHairContainer->Children());
}

// The place is read once, before the steering starts. The finger normally stays down, so that the
// next hair follows in the same stroke.
void CutNearest(Player& player, Trimmer& tool, Ref<Node> hairs, Vec3 (*place)(const Ref<Node>&), Steering steering) {
  const Ref<Node> hair = Nearest(hairs->Children(), tool);
  if (!hair) return player.Wait(0.2f);
  player.Steer(AimAt(tool.m_Tool), AimAt(place(hair)), steering);
  if (player.Blunders(0.05f)) player.Up();
}

void TrimBrow(Player& player, EyebrowTrimmer& tool) {
  // A hair's collider includes its twin on the other brow.
  const auto place = [](const Ref<Node>& hair) { return hair->Position(); };
  CutNearest(player, tool, GameConst.CurrentCharacter->m_Eyebrows->m_ExtraEyebrowsContainer, place,
             {.tolerance = 25, .speed = 600, .give_up = 1});
}

void Shave(Player& player, BeardTrimmer& tool) {
  const Ref<CharacterBeard> beard = GameConst.CurrentCharacter->characterTransform->GetInChildren<CharacterBeard>();
  CutNearest(player, tool, beard->m_BeardContainer, MiddleOf, {.tolerance = 20, .speed = 450, .give_up = 1});
}

void CleanEar(Player& player, WaxingGun& tool) {
  // Both branches must have type void for the conditional to be returned, hence the odd `void()`.
  if (!tool.IsSetUp()) return player.Blunders(0.1f) ? player.Drag({700, 900}, {300, 900}) : void();
  const Aim tip = AimAt(tool.m_Tool);
  const Ref<Node> piece = Nearest(tool.WaxInEar(), tool);
  // A full tool goes to the tube even if wax is left in the ear, and so does a tool with nothing
  // left to collect.
  if (!piece || tool.toolObject->ChildCount() >= WaxingGun::kCollectLimit) {
    player.ShotOnce("ear-wax-loaded");
    // The aim takes its height from the tip itself, so the tool moves only sideways until it is
    // level with the tube's x.
    player.Steer(tip, [&] { return Vec2{OnScreen(tool.tube->Position()).x, tip().y}; }, {.speed = 600});
    player.Wait(0.6f);
    player.ShotOnce("ear-wax-dropped");
  } else if (player.Blunders(0.03f)) {
    player.Drag({950, 900}, {150, 900}, Player::kTopSpeed);
  } else {
    player.Steer(tip, AimAt(piece->Position()), {.tolerance = 30, .speed = 500, .give_up = 0.6f});
  }
}

}  // namespace

void AddGroomingMoves(Moves& moves) {
  moves.AddTool(PluckBrow);
  moves.AddTool(PluckEars);
  moves.AddTool(PluckFoot);
  moves.AddTool(TrimBrow);
  moves.AddTool(Shave);
  moves.AddTool(CleanEar);
}

}  // namespace playtest
