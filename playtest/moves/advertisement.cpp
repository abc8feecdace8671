/*
 * Deals with advertisements that cover the game, and tells other moves whether a requested video
 * failed. The latter is read from the run's trace.
 */
#include "playtest/moves.h"
#include "services/advertisements.h"

namespace playtest {
namespace {

bool IsAdShowing(Player&) { return services::Ads.screen && services::Ads.screen->IsShowing(); }

/// A video is watched to its end, unless she is careless; an interstitial is closed.
void SitThroughAd(Player& player) {
  const bool rewarded = services::Ads.screen->IsRewarded();
  player.Wait(0.6f);
  player.ShotOnce(rewarded ? "rewarded-ad" : "interstitial-ad");
  // An interstitial goes straight to its close button. If there is none to be found, the wait
  // below applies to either kind.
  if (!rewarded || player.Blunders(0.3f)) {
    if (const std::optional<Vec2> close = player.FindControl("CloseAd")) return player.Tap(*close);
  }
  player.WaitUntil([&] { return !IsAdShowing(player); });
}

}  // namespace

bool VideoFailed(const Player& player) {
  constexpr double kGrudgeSeconds = 5;
  const std::vector<TraceLine>& lines = player.Run().TraceLines();
  // Searches from the newest line back, so that only the latest video counts.
  const auto last = std::find_if(lines.rbegin(), lines.rend(), [](const TraceLine& line) {
    return line.kind == "ad" && line.text.starts_with("rewarded");
  });
  // A failure at 100 s holds until just before 105 s; an older one says nothing about a new
  // request.
  return last != lines.rend() && last->text.ends_with("failed") &&
         player.Run().Seconds() - last->seconds < kGrudgeSeconds;
}

void TryVideo(Player& player, std::string_view video, std::string_view decline) {
  player.Tap(video);
  if (VideoFailed(player)) player.Tap(decline);
}

void AddAdvertisementMoves(Moves& moves) { moves.covers.push_back({"Advertisement", IsAdShowing, SitThroughAd}); }

}  // namespace playtest
