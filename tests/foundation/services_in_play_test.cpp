/*
 * Plays the whole game up to its hub with a scripted player and checks sound, analytics and
 * advertisements through the traces, the rendered audio and the visible widgets. Each test builds
 * its own playthrough, with a configuration where it needs one.
 */
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "foundation/ads_manager.h"
#include "playtest/playthrough.h"
#include "tests/foundation/foundation_test.h"

namespace salon {
namespace {

using playtest::Playthrough;
using playtest::RunOptions;

TEST(ServicesInPlay, TheHubIsHeardAndReportedAndAsksForTheBanner) {
  constexpr int kRate = 22050;
  Playthrough game{RunOptions{.configuration = {.ads = {.banner = true}}}};
  ASSERT_TRUE(audio::OpenLoopback(kRate));
  game.PlayUntil("Hub");
  game.player.Wait(1);

  EXPECT_THAT(game.run.Traced("sound"), testing::IsSupersetOf({"BackgroundMusic", "GameLaunch"}));
  // The peak must be loud enough to hear yet stay below full scale.
  EXPECT_THAT(std::ranges::max(audio::RenderLoopback(3 * kRate)), testing::AllOf(testing::Gt(0.1f), testing::Lt(1)));
  EXPECT_THAT(game.run.Traced("analytics", "d0_retained"), Contains("social d0_retained"));
  EXPECT_THAT(game.run.Traced("ad", "banner"), ElementsAre("banner displayed"));
}

TEST(ServicesInPlay, OnlyTheCardGetsTouchesWhileAnAdvertisementShows) {
  struct Tool : Component {
    // Writes one letter per press or release seen by an ordinary component, so the string shows
    // which touches got through.
    void OnUpdate() override { edges += Input.Pressed() ? "P" : Input.Released() ? "R" : ""; }
    std::string edges;
  };
  constexpr Vec2 kEmptySpot{540, 1300};
  Playthrough game;
  game.PlayUntil("Hub");
  game.moves.covers.clear();
  const Ref<Tool> tool = Node::Create("Tool")->Add<Tool>();
  game.player.Down(kEmptySpot);
  game.player.Wait(0.1f);
  // The card is closed early further down, so the reward callback must not run.
  AdsManager::Instance()->ShowRewardedAd("Gift", [] { ADD_FAILURE(); });
  game.player.Wait(0.1f);
  EXPECT_EQ(tool->edges, "PR") << "the finger that was down is lifted";

  game.player.Up();
  // The card takes this tap, which therefore adds no letters.
  game.player.Tap(kEmptySpot);
  game.player.Tap(game.player.FindControl("CloseAd").value());
  game.player.Wait(0.1f);
  EXPECT_EQ(Time.Scale(), 1);
  game.player.Tap(kEmptySpot);
  game.player.Wait(3);
  // The second pair comes from the tap after closing alone.
  EXPECT_EQ(tool->edges, "PRPR");
}

TEST(ServicesInPlay, AFailedVideoShowsANoticeAndNeverCallsBack) {
  Playthrough game{RunOptions{.configuration = {.ads = {.rewarded_fails = true}}}};
  game.PlayUntil("Hub");
  AdsManager::Instance()->ShowRewardedAd("Gift", [] { ADD_FAILURE(); });
  game.player.Wait(0.3f);
  EXPECT_EQ(Time.Scale(), 1);
  EXPECT_THAT(ui::VisibleWidgets(),
              Contains(testing::Field(&ui::VisibleWidget::text, testing::HasSubstr("AD LOADING"))));
  // Leaves time for a late callback, which would fail the test.
  game.player.Wait(4);
  EXPECT_EQ(FaultCount(), 0);
}

}  // namespace
}  // namespace salon
