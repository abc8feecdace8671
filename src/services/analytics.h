#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/event.h"

/// The analytics and attribution services. Each of their events becomes a line of analytics.jsonl in the data folder.
namespace services {

using Parameter = std::variant<bool, int, double, std::string>;
/// In the order in which they are reported.
using Parameters = std::vector<std::pair<std::string, Parameter>>;

/// Writes and traces one event, unless the player has switched analytics off.
void RecordEvent(std::string_view service, std::string_view name, const Parameters& parameters = {});

namespace attribution {

struct Options {
  std::string app_token;  ///< Twelve lower-case letters and digits; it is not recorded.
  bool production = true;
  bool send_in_background = false;
  std::string log_level = "info";
  bool event_buffering = true;
  bool launch_deferred_deep_links = true;
};

/// With a malformed token, or none, the service stays off.
void Start(const Options& options);

}  // namespace attribution

namespace product_analytics {

/// Answers in a later frame whether the service is available.
void CheckDependencies(engine::Callback<bool> done);
void LogEvent(std::string_view name, const Parameters& parameters);

}  // namespace product_analytics

namespace social {

/// Completes in a later frame.
void Initialize(engine::Callback<> done);
bool IsInitialized();
void ActivateApp();
void LogAppEvent(std::string_view name, const Parameters& parameters);

}  // namespace social

namespace game_analytics {

enum class Progress { Start, Complete, Fail };

void Initialize();
void LogProgressionEvent(Progress status, const std::string& progression01, const std::string& progression02 = {});
void LogDesignEvent(std::string_view name, std::optional<float> value = {});
void LogRewardedAdEvent(const std::string& placement);
void LogInterAdEvent(const std::string& placement);

}  // namespace game_analytics
}  // namespace services
