/*
 * Works out where a brush still has to go and leads the finger there, and also pulls off sheets.
 * PaintOver has SpotsLeft sample the screen on a grid, PlanPath thin out and order the hits, and
 * then steers the tip from point to point.
 */
#include "playtest/moves/painting.h"

namespace playtest {
namespace {

struct Spot {
  Vec2 screen;
  Vec2 uv;
  Vec3 world;
};

/// From the top of the screen down.
std::vector<Spot> SpotsLeft(Player& player, const BrushStroke& stroke, const Painting& painting) {
  const float grid = painting.grid;
  const Texture& target = *stroke.rig->Target();
  const Texture& mask = *stroke.rig->Mask();
  const auto texel = [](const Texture& texture, Vec2 uv) {
    const glm::ivec2 at{uv * Vec2{texture.Width(), texture.Height()}};
    return texture.Pixel(at.x, at.y);
  };

  std::vector<Spot> spots;
  // A new random shift on each pass moves the grid, so that a thin remnant between its points can
  // be hit next time.
  const Vec2 shift{player.dice.Float(0, grid), player.dice.Float(0, grid)};
  for (float y = kScreenSize.y - shift.y; y > 0; y -= grid) {
    for (float x = shift.x; x < kScreenSize.x; x += grid) {
      const std::optional<RayHit> hit = stroke.HitTest({x, y});
      if (!hit || texel(target, hit->uv).a < painting.min_alpha) continue;
      const bool is_red = texel(mask, hit->uv).r != 0;
      // Red marks what the mask has recorded. A painting tool keeps the spots without red, an
      // erasing one those with it.
      if (is_red == stroke.rig->Erases()) spots.push_back({{x, y}, hit->uv, hit->point});
    }
  }
  return spots;
}

/// Goes on to the nearest spot that no earlier one has dealt with, sideways rather than down.
std::vector<Vec3> PlanPath(std::vector<Spot> spots, Vec2 uv_reach) {
  constexpr float kCostOfGoingDown = 1.25f;
  std::vector<Vec3> path;
  for (auto next = spots.begin(); next != spots.end();) {
    // A copy, because the erasure below invalidates the iterator. That erasure also removes this
    // very spot, at distance 0, so the loop is sure to end.
    const Spot here = *next;
    path.push_back(here.world);
    std::erase_if(spots, [&](const Spot& spot) { return glm::length((spot.uv - here.uv) / uv_reach) <= 1; });
    next = std::ranges::min_element(spots, {}, [&](const Spot& spot) {
      // A spot 20 pixels lower costs 20 + 1.25 * 20 = 45, so one 40 pixels to the side is taken
      // first.
      return glm::distance(spot.screen, here.screen) + kCostOfGoingDown * std::max(0.0f, here.screen.y - spot.screen.y);
    });
  }
  return path;
}

}  // namespace

void PaintOver(Player& player, const BrushStroke& stroke, const Painting& painting) {
  const StampStyle& stamp = stroke.rig->m_Stamp;
  const std::vector<Vec3> path =
      PlanPath(SpotsLeft(player, stroke, painting), Vec2{stamp.stretch, 1} * stamp.size * painting.pitch);
  if (!player.IsDown()) player.DownOnWork();
  for (const Vec3& point : path) {
    player.Steer(AimAt(stroke.tip), AimAt(point), painting.steering);
    if (player.Blunders(0.02f)) player.Up();
  }
  if (!player.IsDown()) player.DownOnWork();
  player.Wait(MaskRig::kPrintDelay + 0.1f);
}

void PullOff(Player& player, const Peel& peel, float pixels, float speed) {
  const Vec2 way = Normalized(peel.style.direction) * (peel.style.done > peel.style.start ? 1.0f : -1.0f);
  // Starts half the way back, so that the pull is centred on the screen: 650 pixels run from 325
  // before the middle to 325 beyond it.
  player.DownOnWork(kScreenSize * 0.5f - way * (pixels / 2));
  if (player.Blunders()) player.MoveBy(-way * (pixels / 5), speed);
  player.MoveBy(way * pixels, speed);
  player.Up();
}

}  // namespace playtest
