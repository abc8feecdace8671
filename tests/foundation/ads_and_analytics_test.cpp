/*
 * Runs ad and analytics calls against simulated time and checks what reaches the screen, the
 * settings and the event trace. The ads fixture wires an AdScreen on which the manager shows its
 * ads; a close, the countdown or destruction ends them. Settings and GameConst decide whether an
 * interstitial may come, so tests write them first. Take() empties a recorder, so a later check
 * sees just the newer events.
 */
#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/ads_manager.h"
#include "foundation/analytics_manager.h"
#include "foundation/sounds_controller.h"
#include "services/advertisements.h"
#include "services/services.h"
#include "tests/foundation/foundation_test.h"

namespace salon {
namespace {

using services::AdScreen;
using testing::Not;

class AdsTest : public FoundationTest {
 protected:
  AdsTest() {
    ads->_showInterstitial = true;
    Settings.SetInt("GameLevelNumber", 3);
  }

  /// Asks for an interstitial, and closes it if it comes.
  bool GetsInterstitial() {
    ads->CallInterstitial("level_end");
    const bool shown = screen->IsShowing();
    EXPECT_EQ(Time.Scale(), shown ? 0 : 1);
    // Raised even when nothing came. After a real ad it lets time run again, which the scale check
    // of the next refused request confirms.
    screen->close_button->OnClick.Raise();
    return shown;
  }

  void AskForVideo() {
    ads->ShowRewardedAd("Gift", [this] { ++rewards; });
  }

  Ref<AdScreen> screen = Build<AdScreen>([](AdScreen& made) {
    for (Ref<Node>* part : {&made.card, &made.banner, &made.cross_promotion, &made.reward_note}) {
      *part = Node::Create("Part")->Hidden();
    }
    made.close_button = New<Button>();
    made.countdown = New<Text>();
  });
  Ref<AdsManager> ads = AdsManager::Instance();
  int rewards = 0;
  TraceRecorder analytics{"analytics"};
};

TEST_F(AdsTest, AVideoStopsTheGameAndPaysAfterThreeRealSeconds) {
  New<SoundsController>();
  TraceRecorder sounds("sound");
  AskForVideo();
  RunFor(2.5f);
  EXPECT_TRUE(screen->card->ActiveSelf());
  // With 2.5 of 3 seconds gone, the remaining 0.5 is rounded up to 1. Game time still stands at 0,
  // so the countdown must run on unscaled time.
  EXPECT_EQ(screen->countdown->text, "1");
  EXPECT_EQ(Time.Now(), 0);
  EXPECT_EQ(rewards, 0);
  RunFor(0.6f);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Time.Scale(), 1);
  EXPECT_THAT(sounds.Take(), ElementsAre("pause BackgroundMusic", "BackgroundMusic"));
  EXPECT_THAT(analytics.Take(), Contains(R"(publisher rewarded_video {"placement":"Gift"})"));
}

TEST_F(AdsTest, AVideoThatIsCutShortPaysNothingAndLetsTheGameGoOn) {
  SoundsController::SetBackgroundMusicState(false);
  New<SoundsController>();
  TraceRecorder sounds("sound");
  AskForVideo();
  RunFor(1);
  screen->close_button->OnClick.Raise();
  EXPECT_EQ(Time.Scale(), 1);
  AskForVideo();
  // Losing the screen in the middle of a video must restore the time scale too. Four seconds
  // outlast the three of a video, so a countdown left running would have paid.
  Destroy(screen->Owner());
  RunFor(4);
  EXPECT_EQ(Time.Scale(), 1);
  EXPECT_EQ(rewards, 0);
  EXPECT_THAT(sounds.Take(), IsEmpty()) << "the music is switched off";
}

// One condition changes at a time. Level 1 leaves IsFirstTimeAd unset, while level 2 is refused as
// well but stores it.
TEST_F(AdsTest, InterstitialsBeginAfterTheMinimumLevel) {
  Settings.SetInt("GameLevelNumber", 1);
  EXPECT_FALSE(GetsInterstitial());
  EXPECT_FALSE(Settings.Has("IsFirstTimeAd"));
  Settings.SetInt("GameLevelNumber", 2);
  EXPECT_FALSE(GetsInterstitial());
  EXPECT_EQ(Settings.GetInt("IsFirstTimeAd"), 1);
  Settings.SetInt("GameLevelNumber", 3);
  ads->_showInterstitial = false;
  EXPECT_FALSE(GetsInterstitial());
  ads->_showInterstitial = true;
  // A negative delay turns interstitials off instead of removing the wait. With 15 the first
  // request succeeds at once, so the delay separates ads and does not hold back the first.
  GameConst.InterstitialAdDelay = -1;
  EXPECT_FALSE(GetsInterstitial());
  GameConst.InterstitialAdDelay = 15;
  EXPECT_TRUE(GetsInterstitial());
}

TEST_F(AdsTest, InterstitialsKeepTheirDistanceAndAVideoChangesIt) {
  GameConst.RVInterstitialAdDelay = 40;
  EXPECT_TRUE(GetsInterstitial());
  RunFor(14);
  EXPECT_FALSE(GetsInterstitial());
  RunFor(2);
  EXPECT_TRUE(GetsInterstitial());
  // The wait is counted from the start of the video: 39 seconds are too few for 40, and 41 are
  // enough. Counted from its end, three seconds in, 41 would leave just 38.
  AskForVideo();
  RunFor(39);
  EXPECT_FALSE(GetsInterstitial());
  RunFor(2);
  EXPECT_TRUE(GetsInterstitial());
  EXPECT_EQ(Settings.GetInt("pref_InterCount"), 3);
}

TEST_F(AdsTest, AFailedInterstitialIsNotCounted) {
  services::Start({.ads = {.interstitial_fails = true}});
  EXPECT_FALSE(GetsInterstitial());
  EXPECT_THAT(analytics.Take(), IsEmpty());
}

TEST_F(AdsTest, TheBannerIsRetriedAndTheCrossPromotionWaitsForLevelThree) {
  TraceRecorder log("log");
  // Three failed requests share one pending retry, so the wait is logged once. That retry later
  // finds the banner without another call.
  for (int i = 0; i < 3; ++i) ads->ShowBanner();
  EXPECT_THAT(log.Take(), Contains(testing::HasSubstr("Waiting For 5sec")).Times(1));
  services::Start({.ads = {.banner = true, .cross_promotion = true}});
  RunFor(5.1f);
  EXPECT_TRUE(screen->banner->ActiveSelf());

  for (const int level : {2, 3}) {
    Settings.SetInt("GameLevelNumber", level);
    ads->ShowCrossPromo();
    EXPECT_EQ(screen->cross_promotion->ActiveSelf(), level == 3);
  }
}

class AnalyticsTest : public FoundationTest {
 protected:
  Ref<GameManager> game = Build<GameManager>([](GameManager& made) {
    made.m_GameData = made.Owner()->Add<GameDataController>();
    made.m_GameData->m_LevelNumber = 12;
  });
  TraceRecorder events{"analytics"};
};

TEST_F(AnalyticsTest, LevelsAndStepsAreNamedByNumberAndKind) {
  AnalyticsManager::LogStartedLevelEvent(7);
  game->isVIPLevel = true;
  AnalyticsManager::LogAchievedLevelEvent(42);
  AnalyticsManager::LogToolCompleteEvent("Nail Cutter", false);
  AnalyticsManager::LogProcedureCompleteEvent("Leg Waxing");
  AnalyticsManager::LogOpenedGiftCountEvent(2);
  // Level numbers are padded to three digits, as in Level007 and vip042. Tool and procedure names
  // lose spaces and capitals and take the stored level 12, not the 42 just logged. A gift count of
  // 2 fills gift_rv_2 and leaves the other slots empty.
  EXPECT_THAT(
      events.Take(),
      ElementsAre(
          R"(publisher level_started {"Level":7,"vip":false})",
          R"(game_analytics progression {"status":"start","progression01":"Level007"})",
          R"(publisher_levels level_started {"Level":7,"vip":false})",
          R"(publisher level_completed {"Level":42,"vip":true})", "game_analytics level_completed_vip042",
          R"(publisher_levels level_complete {"Level":42,"vip":true})",
          R"(publisher tool_completed {"tool_completed":"level_12_vip_nailcutter","auto_complete":false,"vip":true})",
          "game_analytics toolCompleted_level_12_vip_nailcutter:autoComplete_False:vip_True",
          R"(publisher procedure_completed {"procedure_completed":"level_12_legwaxing"})",
          "game_analytics procedureCompleted_level_12_legwaxing",
          R"(publisher gift_box_opened {"ui_shown":"gift_screen","gift_rv_0":"","gift_rv_1":"","gift_rv_2":"2",)"
          R"("gift_rv_3":"","level":12})"));

  // A limit belongs to the range above it: 29.9 is under 30 seconds, but exactly 30 already falls
  // under one minute.
  for (const auto& [seconds, range] :
       {std::pair{29.9f, "<30secs"}, {30, "<1min"}, {60, "<2min"}, {299.9f, "<5min"}, {300, ">5mins"}}) {
    EXPECT_EQ(AnalyticsManager::GetTimeRangeString(seconds), range);
  }
}

TEST_F(AnalyticsTest, EveryFifthAdvertisementIsAMilestone) {
  for (int i = 0; i < 6; ++i) {
    AnalyticsManager::LogRVEvent("Gift");
    AnalyticsManager::LogInterstitialEvent("level_end");
  }
  std::vector<std::string> bare = events.Take();
  // Events with parameters end in a brace and are dropped. Six rounds show the milestone at the
  // fifth and no repeat at the sixth.
  std::erase_if(bare, [](const std::string& event) { return event.ends_with('}'); });
  EXPECT_THAT(
      bare, ElementsAre("publisher first_time_Inter_viewed", "publisher rewarded_video_5", "publisher inter_video_5"));
}

TEST_F(AnalyticsTest, RetentionIsReportedOnceForEachCalendarDay) {
  constexpr std::int64_t kLateEvening = 1'614'985'200;  // 5 March 2021, 23:00.
  constexpr int kHour = 3600;
  Time.SetCalendar(kLateEvening, 0);
  AnalyticsManager::LogRetention();
  AnalyticsManager::LogRetention();
  EXPECT_THAT(events.Take(), ElementsAre(R"(publisher users_retained_days {"d0_retained":"retained"})",
                                         "game_analytics usersRetainedDays_0", "publisher d0_retained"));
  EXPECT_EQ(Settings.GetString("adPrefs_JoinDate"), "03/05/2021 00:00:00");

  // Two hours later it is 01:00 on 6 March. That is day 1, because calendar dates are compared and
  // not spans of 24 hours.
  Time.SetCalendar(kLateEvening + 2 * kHour, 0);
  AnalyticsManager::LogRetention();
  EXPECT_THAT(events.Take(), Contains("publisher d1_retained"));
  // A date that cannot be read, such as one with month 31, gives 0 days instead of a fault.
  for (const char* damaged : {"5. März 2021", "31/31/2021 00:00:00", ""}) {
    Settings.SetString("adPrefs_JoinDate", damaged);
    EXPECT_EQ(AnalyticsManager::GetPassedDays(), 0) << damaged;
  }
}

TEST_F(AnalyticsTest, TheSocialLogGetsOneCopyOnceItIsReady) {
  // Two managers exist, yet the click below must reach the social log once.
  New<AnalyticsManager>();
  New<AnalyticsManager>();
  AnalyticsManager::LogLoadingComplete();
  EXPECT_THAT(events.Take(), Not(Contains(testing::StartsWith("social"))));
  services::social::Initialize({});
  RunFrames(2);
  AnalyticsManager::LogLoadingComplete();
  AnalyticsManager::LogToolClickedEvent("Tool Rack");
  EXPECT_THAT(events.Take(), ElementsAre(R"(publisher item_clicked {"tool_name":"tool_rack"})",
                                         R"(social item_clicked {"tool_name":"tool_rack"})"));
}

}  // namespace
}  // namespace salon
