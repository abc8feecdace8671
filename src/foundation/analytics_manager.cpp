/*
 * Turns calls into named events with parameters and sends them to the publisher through
 * LogAppEvent, and in many cases also as text to the game analytics service. Once-only reports and
 * running counts are kept in stored settings through MarkOnce and CountUp, so they carry over from
 * one run to the next. The level number and VIP flag are read from GameManager at the moment of
 * logging, so its instance must exist by then. The logging methods are static; the component is
 * there to forward the publisher's events to the social network.
 */
#include "foundation/analytics_manager.h"

#include <chrono>
#include <limits>

#include "core/day_calendar.h"
#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "core/settings_store.h"
#include "engine/storage/storage.h"
#include "foundation/text_utils.h"
#include "services/publisher.h"

namespace salon {
namespace {

namespace design = services::game_analytics;
using services::Parameters;
using std::chrono::sys_days;

constexpr const char* kJoinDateKey = "adPrefs_JoinDate";
constexpr int kMilestoneEvery = 5;

struct SharedState {
  Ref<AnalyticsManager> instance;
};
RunGlobal<SharedState> shared;

void LogAppEvent(const std::string& name, const Parameters& parameters = {}) {
  services::Publisher.LogEvent(name, parameters);
}

int LevelNumber() { return GameManager::Instance()->m_GameData->m_LevelNumber; }
bool IsVip() { return GameManager::Instance()->isVIPLevel; }
const char* Word(bool flag) { return flag ? "True" : "False"; }
std::string Underscored(std::string_view name) { return Utils::Replace(Utils::ToLower(name), ' ', "_"); }

// Spaces are removed here, while Underscored turns them into underscores. On level 7, "Hair Dryer"
// gives "level_7_hairdryer", or "level_7_vip_hairdryer" with the VIP mark.
std::string StepId(std::string_view name, bool markVip) {
  return fmt::format("level_{}_{}{}", LevelNumber(), markVip ? "vip_" : "",
                     Utils::Replace(Utils::ToLower(name), ' ', ""));
}

/// True only the first time that it is called with this key on this device.
bool MarkOnce(const std::string& key) {
  // Only a stored 1 counts as marked. The mark is written before the caller sends its event, so an
  // event that gets lost is not tried again on a later run.
  if (Settings.GetInt(key) == 1) return false;
  Settings.SetInt(key, 1);
  return true;
}

/// Adds one to a stored counter and returns the new count.
int CountUp(const char* key) {
  // The cap comes before the addition so that the sum cannot overflow. A stored 2147483647 is
  // lowered by one, raised again and stays where it is.
  const int count = std::min(Settings.GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
  Settings.SetInt(key, count);
  return count;
}

// Logs one level event in two places and returns its parameters, so that the caller can give the
// publisher's own level call the same ones. For game analytics, starting level 7 is a progression
// event on "Level007", but on a VIP level it is the design event "level_started_vip007", which
// keeps VIP levels out of the progression.
Parameters LogLevelEvent(const std::string& name, design::Progress progress, int level) {
  const Parameters parameters{{"Level", level}, {"vip", IsVip()}};
  const std::string levelString = AnalyticsManager::GetLevelString(level);
  LogAppEvent(name, parameters);
  if (IsVip()) {
    design::LogDesignEvent(name + "_vip" + levelString);
  } else {
    design::LogProgressionEvent(progress, "Level" + levelString);
  }
  return parameters;
}

// Drops the time of day, so a difference counts calendar days and not spans of 24 hours. From
// 23:50 to 00:10 the next morning is one day.
sys_days DayOf(const LocalDateTime& moment) { return std::chrono::year{moment.year} / moment.month / moment.day; }

}  // namespace

void AnalyticsManager::OnCreate() {
  // A second instance destroys its node and returns before it adds a listener; otherwise each
  // event would be forwarded twice.
  if (shared.instance) return Destroy(Owner());
  shared.instance = this;
  KeepAcrossLoads(Owner());
  services::Publisher.OnEventLogged.Add(this, [](const std::string& name, const Parameters& parameters) {
    // Tested at each event, because the social network may become ready after this component is
    // created. Events logged before that are not forwarded.
    if (services::social::IsInitialized()) services::social::LogAppEvent(name, parameters);
  });
}

void AnalyticsManager::LogStartedLevelEvent(int level) {
  services::Publisher.LevelStarted(LogLevelEvent("level_started", design::Progress::Start, level));
}

void AnalyticsManager::LogAchievedLevelEvent(int level) {
  services::Publisher.LevelComplete(LogLevelEvent("level_completed", design::Progress::Complete, level));
}

void AnalyticsManager::LogLevelSkipped(int level) {
  services::Publisher.LevelComplete({{"levelNo", level}, {"vip", true}});
}

void AnalyticsManager::LogToolCompleteEvent(std::string_view tool, bool autoComplete) {
  const std::string id = StepId(tool, IsVip());
  LogAppEvent("tool_completed", {{"tool_completed", id}, {"auto_complete", autoComplete}, {"vip", IsVip()}});
  design::LogDesignEvent(fmt::format("toolCompleted_{}:autoComplete_{}:vip_{}", id, Word(autoComplete), Word(IsVip())));
}

void AnalyticsManager::LogProcedureCompleteEvent(std::string_view procedure) {
  // Procedure ids leave out the VIP mark, so a VIP level gives the same form of id as a usual one.
  const std::string id = StepId(procedure, false);
  LogAppEvent("procedure_completed", {{"procedure_completed", id}});
  design::LogDesignEvent("procedureCompleted_" + id);
}

void AnalyticsManager::LogTimeToCompleteLevelEvent(const std::string& procedure, float totalTime) {
  // The total time is sent as a range and not as seconds, which keeps the number of different
  // values small.
  LogAppEvent("time_to_complete_level", {{"level", std::to_string(LevelNumber())},
                                         {"day", std::to_string(LocateDay(LevelNumber()).day)},
                                         {"procedure", procedure},
                                         {"total_time", GetTimeRangeString(totalTime)}});
}

void AnalyticsManager::LogInstaFilterEvent(std::string_view placement) {
  LogAppEvent("insta_filter", {{"filter_name", Underscored(placement)}, {"Level", LevelNumber()}, {"vip", IsVip()}});
}

void AnalyticsManager::LogToolClickedEvent(std::string_view toolName) {
  LogAppEvent("item_clicked", {{"tool_name", Underscored(toolName)}});
}

void AnalyticsManager::LogToolUnlockEvent(const std::string& toolName) {
  LogAppEvent("tool_unlocked", {{"tool_unlocked", toolName}});
  design::LogDesignEvent("toolUnlocked_" + toolName);
}

void AnalyticsManager::LogUIOpenEvent(const std::string& uiName) { LogAppEvent("ui_opened", {{"ui_opened", uiName}}); }

void AnalyticsManager::LogOpenedGiftCountEvent(int giftCount) {
  constexpr int kMostGifts = 3;
  Parameters parameters{{"ui_shown", "gift_screen"}};
  // All four parameters are sent every time, and only the matching one has a value. A giftCount of
  // 2 gives "2" for gift_rv_2 and empty text for gift_rv_0, gift_rv_1 and gift_rv_3. A count above
  // 3 leaves all four empty.
  for (int count = 0; count <= kMostGifts; ++count) {
    parameters.emplace_back(fmt::format("gift_rv_{}", count), count == giftCount ? std::to_string(count) : "");
  }
  parameters.emplace_back("level", LevelNumber());
  LogAppEvent("gift_box_opened", parameters);
}

void AnalyticsManager::LogSaloonUpgradeEvent(const std::string& placement, const std::string& currency) {
  LogAppEvent("saloon_upgrade", {{"placement", placement}, {"currency", currency}});
  design::LogDesignEvent(fmt::format("saloonUpgrade:placement_{}:currency_{}", placement, currency));
}

void AnalyticsManager::LogSaloonUpgradeNewEvent(const std::string& currency, const std::string& placement,
                                                int lifetimeUpgradeCount) {
  const int day = LocateDay(LevelNumber()).day;
  LogAppEvent("salon_upgrade", {{"currency", currency},
                                {"placement", placement},
                                {"day", day},
                                {"lifetime_upgrade_count", lifetimeUpgradeCount}});
  design::LogDesignEvent(fmt::format("saloonUpgrade:placement_{}:currency_{}:day_{}:lifetimeUpgradeCount_{}", placement,
                                     currency, day, lifetimeUpgradeCount));
}

void AnalyticsManager::LogRetention() {
  const int days = GetPassedDays();
  // The day number is part of the key, so each day is reported once however often the game starts.
  // The day of joining is day 0 and gives "d0_retained".
  if (!MarkOnce(fmt::format("Prefs_Retention{}", days))) return;
  const std::string name = fmt::format("d{}_retained", days);
  LogAppEvent("users_retained_days", {{name, "retained"}});
  design::LogDesignEvent(fmt::format("usersRetainedDays_{}", days));
  LogAppEvent(name);
}

void AnalyticsManager::LogLoadingComplete() {
  // The stored key decides whether a device has already reported. Renaming it would make every
  // device report once more.
  if (!MarkOnce("FirstTimeLevelComplete")) return;
  const double seconds = Time.UnscaledNow();
  // Each upper limit is exclusive and the first match wins: 4.9 gives "<5 secs", while exactly 5
  // gives "<10 secs".
  const std::string range = seconds < 5    ? "<5 secs"
                            : seconds < 10 ? "<10 secs"
                            : seconds < 15 ? "<15 secs"
                                           : "15+ secs";
  LogAppEvent("loading_complete", {{"time", range}});
  design::LogDesignEvent("loadingComplete_" + range);
}

void AnalyticsManager::LogFirstLoadingCompleteTime() {
  if (!MarkOnce("FirstTimeLoadingCompleteTime")) return;
  LogAppEvent("first_time_loading", {{"time", static_cast<int>(Time.UnscaledNow())}});
}

void AnalyticsManager::LogExperimentGroupEvent(const std::string& group) {
  LogAppEvent("ab_experiment_group_" + group);
  design::LogDesignEvent("abExperimentGroup_" + group);
}

void AnalyticsManager::LogMetafile(const std::string& metafile) {
  design::LogDesignEvent("abExperimentGroup_" + metafile);
}

void AnalyticsManager::LogRVEventShown(const std::string& placement) {
  Parameters parameters = GetUserInfo();
  parameters.emplace_back("placement", placement);
  LogAppEvent("rewarded_video_displayed", parameters);
  design::LogDesignEvent("rewardedVideoDisplayed:placement_" + placement);
}

void AnalyticsManager::LogRVStarted(const std::string& placement) {
  LogAppEvent("rewarded_video_started", {{"placement", placement}});
  design::LogDesignEvent("rewardedVideoStarted_" + placement);
}

void AnalyticsManager::LogRVEvent(const std::string& placement) {
  // The count is raised first, because the milestone check needs the number that includes this
  // video.
  const int count = CountUp("adpref_RewardCount");
  LogInfo("LogRVEvent{}", count);
  LogTargetedRVEvent(count);
  design::LogRewardedAdEvent(placement);
  LogAppEvent("rewarded_video", {{"placement", placement}});
}

void AnalyticsManager::LogTargetedRVEvent(int count) {
  // Lets through multiples of five, so 5 and 10 are reported and 7 is not. A count of 0 would also
  // pass; CountUp gives at least 1 as long as the stored count is not negative.
  if (count % kMilestoneEvery != 0) return;
  LogInfo("LogRVEvent{}", count);
  LogAppEvent(fmt::format("rewarded_video_{}", count));
}

void AnalyticsManager::LogAdSkipEvent(const std::string& eventString) {
  LogAppEvent("ad_skipped", {{"ad_skipped", eventString}});
}

void AnalyticsManager::LogInterstitialEvent(const std::string& placement) {
  LogAppEvent("interstitial_shown", {{"placement", placement}});
  design::LogInterAdEvent(placement);
  LogTargetedInterEvent();
}

void AnalyticsManager::LogTargetedInterEvent() {
  // The count is stored, so the first-time event belongs to the first interstitial counted on the
  // device, not the first of each run.
  const int count = CountUp("pref_InterCount");
  if (count == 1) LogAppEvent("first_time_Inter_viewed");
  LogInfo("LogTargetedInterEvent{}", count);
  if (count % kMilestoneEvery == 0) LogAppEvent(fmt::format("inter_video_{}", count));
}

// Pads to at least three digits and never cuts, so 1234 stays "1234".
std::string AnalyticsManager::GetLevelString(int level) { return fmt::format("{:03}", level); }

std::string AnalyticsManager::GetTimeRangeString(float seconds) {
  constexpr float kMinute = 60;
  if (seconds < kMinute / 2) return "<30secs";
  // The cast drops the fraction and the added one names the next full minute. 45 seconds gives
  // "<1min", 60 gives "<2min" and 130 gives "<3min". From 300 seconds on the answer is ">5mins".
  return seconds < 5 * kMinute ? fmt::format("<{}min", static_cast<int>(seconds / kMinute) + 1) : ">5mins";
}

Parameters AnalyticsManager::GetUserInfo() {
  return {{"experiment_group", GameConst.AB_EXPERIMENT_GROUP}, {"day_played", GetPlayedDay()}};
}

int AnalyticsManager::GetPlayedDay() { return Settings.GetInt("dayPlayed"); }

int AnalyticsManager::GetPassedDays() {
  const LocalDateTime now = SettingsStore::Present();
  // The join date is written on the first call ever, before it is read below, so that call returns
  // 0. Whichever caller comes first fixes the date, and later calls leave it alone.
  if (MarkOnce("adPrefs_isFirstTime")) SettingsStore::SetDate(kJoinDateKey, {now.year, now.month, now.day});
  // If the stored text cannot be read as a date, today stands in for it and the result is 0 days.
  const LocalDateTime joined = SettingsStore::TryDateTime(Settings.GetString(kJoinDateKey)).value_or(now);
  return static_cast<int>((DayOf(now) - DayOf(joined)).count());
}

void AnalyticsHelper::log_RewardVideoWatched(int count) {
  // Both numbers are multiples of five, so they also pass the check inside LogTargetedRVEvent. A
  // change to kMilestoneEvery could silence them.
  if (count == 5 || count == 15) AnalyticsManager::LogTargetedRVEvent(count);
}

}  // namespace salon
