/*
 * Starts whole playthroughs under different run options and checks how long a launch waits for the
 * remote values and which of them last. A helper times the way to the gameplay scene; the second
 * test plays two launches over one data folder, so that the later one meets what the earlier one
 * stored.
 */
#include "core/game_const.h"
#include "core/scene_indexes.h"
#include "engine/scene/scenes.h"
#include "tests/core/quick_visit.h"

namespace playtest {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

double SecondsUntilLoading(const RunOptions& options) {
  Playthrough game{options};
  return SecondsUntil(game, [] { return static_cast<bool>(SceneRoot(kGameplaySceneIndex)); });
}

TEST(StartUp, OnlyAFirstLaunchThatIsOnlineWaitsForTheRemoteValues) {
  RunOptions silent;
  silent.configuration.remote_answers = false;
  EXPECT_NEAR(SecondsUntilLoading(silent), 15, 0.3);

  // Copied before the store entry below is set, so this run differs from the silent one only in
  // its network.
  RunOptions offline = silent;
  offline.configuration.device.network_reachable = false;
  EXPECT_LT(SecondsUntilLoading(offline), 0.5);

  silent.store["WAIT_FOR_REMOTE_CONFIGS"] = 0;
  EXPECT_LT(SecondsUntilLoading(silent), 0.2);
}

TEST(StartUp, TheFirstLaunchFixesTheRemoteValuesForGood) {
  const TemporaryFolder folder;
  RunOptions options{.data_dir = folder.Path()};
  options.configuration.remote = {{"interstitial_delay", 20.0f}, {"ab_enable_banners_on_android", "true"}};
  {
    // The block ends the first game before the second starts on the same folder.
    Playthrough first{options};
    first.PlayUntil("Hub");
    EXPECT_FALSE(SceneRoot(kSplashSceneIndex));
    EXPECT_EQ(Settings.GetString("KeyUserGroup"), "Local-Default");
    EXPECT_THAT(first.run.Traced("sound", "GameLaunch"), SizeIs(1));
    EXPECT_THAT(first.run.Traced("store", "LevelZeroEventSent"), SizeIs(1));
  }

  // The service now says something else, and says it late.
  options.configuration.remote = {{"interstitial_delay", 30.0f}, {"remove_unlock_tool_ad", 1}};
  options.configuration.remote_delay_seconds = 1;
  Playthrough second{options};
  second.player.WaitUntil([] { return static_cast<bool>(RunningGame()); });
  EXPECT_EQ(GameConst.AB_META_FILE_NAME, "metaData");
  second.PlayUntil("Hub");
  EXPECT_EQ(GameConst.InterstitialAdDelay, 20);
  EXPECT_FALSE(GameConst.BannerAdsEnabledOnAndroid);
  // The first answer lacked this key, so the late one can still add it.
  EXPECT_EQ(second.Stored("remove_unlock_tool_ad"), 1);
  EXPECT_THAT(second.run.Traced("store", "LevelZeroEventSent"), IsEmpty());
}

}  // namespace
}  // namespace playtest
