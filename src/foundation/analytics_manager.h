#pragma once

#include <string>
#include <string_view>

#include "foundation/prelude.h"
#include "services/analytics.h"

namespace salon {

/// Turns the game's moments into named events. The component, which lasts for the run, copies what the publisher's
/// log records to the social network's.
class AnalyticsManager : public Component {
 public:
  // Levels and steps.

  static void LogStartedLevelEvent(int level);
  static void LogAchievedLevelEvent(int level);
  static void LogLevelSkipped(int level);
  static void LogToolCompleteEvent(std::string_view tool, bool autoComplete = false);
  static void LogProcedureCompleteEvent(std::string_view procedure);
  static void LogTimeToCompleteLevelEvent(const std::string& procedure, float totalTime);

  // Screens.

  static void LogInstaFilterEvent(std::string_view placement);
  static void LogToolClickedEvent(std::string_view toolName);
  static void LogToolUnlockEvent(const std::string& toolName);
  static void LogUIOpenEvent(const std::string& uiName);
  static void LogOpenedGiftCountEvent(int giftCount);
  static void LogSaloonUpgradeEvent(const std::string& placement, const std::string& currency);
  static void LogSaloonUpgradeNewEvent(const std::string& currency, const std::string& placement,
                                       int lifetimeUpgradeCount);

  // Start-up. Retention is reported once a day, the loading times once ever.

  static void LogRetention();
  static void LogLoadingComplete();
  static void LogFirstLoadingCompleteTime();
  static void LogExperimentGroupEvent(const std::string& group);
  static void LogMetafile(const std::string& metafile);

  // Advertisements.

  /// A video has been offered.
  static void LogRVEventShown(const std::string& placement);
  static void LogRVStarted(const std::string& placement);
  /// A video has paid out.
  static void LogRVEvent(const std::string& placement);
  static void LogAdSkipEvent(const std::string& eventString);
  static void LogInterstitialEvent(const std::string& placement);
  /// Reports every fifth video.
  static void LogTargetedRVEvent(int count);

  /// 7 gives "007".
  static std::string GetLevelString(int level);
  static std::string GetTimeRangeString(float seconds);
  static services::Parameters GetUserInfo();
  static int GetPlayedDay();
  /// Whole days since the first launch.
  static int GetPassedDays();

  void OnCreate() override;

 private:
  static void LogTargetedInterEvent();
};

namespace AnalyticsHelper {
/// Reports only the fifth and the fifteenth video.
void log_RewardVideoWatched(int count);
}  // namespace AnalyticsHelper

}  // namespace salon
