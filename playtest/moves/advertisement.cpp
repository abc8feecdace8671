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
  if (!rewarded || player.Blunders(0.3f)) {
    if (const std::optional<Vec2> close = player.FindControl("CloseAd")) return player.Tap(*close);
  }
  player.WaitUntil([&] { return !IsAdShowing(player); });
}

}  // namespace

void AddAdvertisementMoves(Moves& moves) { moves.covers.push_back({"Advertisement", IsAdShowing, SitThroughAd}); }

}  // namespace playtest
