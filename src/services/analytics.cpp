/*
 * Funnels the events of attribution, product analytics, social and game analytics through
 * RecordEvent, which checks consent, traces the event and appends it to a file as one JSON line.
 * The service functions only choose names and parameters, so a rule for all events belongs in
 * RecordEvent. The start-up calls that take a callback answer through Later instead of calling
 * back at once. The state kept for the run is whether social has initialized and whether a write
 * failure has been logged.
 */
#include "services/analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "engine/time/tween.h"
#include "services/consent.h"

namespace services {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::uintmax_t kLargestFileBytes = 4'000'000;
constexpr const char* kAdNetwork = "house";

struct State {
  bool social_initialized = false;
  bool write_failure_logged = false;
};
engine::RunGlobal<State> state;

/// Names come from tables and settings, so they need not be valid UTF-8.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

void AppendLine(const std::string& line) {
  if (engine::Folders.data.empty()) return;
  const std::filesystem::path file = engine::Folders.data / "analytics.jsonl";
  std::error_code error;
  // On an error file_size returns the largest value of its type, so the !error test is what keeps
  // a file that does not exist yet from being renamed. From 4,000,000 bytes on, the file becomes
  // analytics.1.jsonl, replacing an older one, and the next line starts a new file.
  if (std::filesystem::file_size(file, error) >= kLargestFileBytes && !error) {
    std::filesystem::rename(file, engine::Folders.data / "analytics.1.jsonl", error);
  }
  std::ofstream stream(file, std::ios::app);
  // The flush in std::endl makes a failed write show up here and not in the destructor.
  // std::exchange runs only after a failure, so the first is logged and later ones in the run are
  // silent.
  if (!(stream << line << std::endl) && !std::exchange(state.write_failure_logged, true)) {
    engine::LogError("cannot write {}", file.string());
  }
}

void Later(engine::Callback<> call) { engine::tween::DelayedCall({}, 0, std::move(call)).Unscaled(); }

void RecordAdEvent(const char* action, const char* type, const std::string& placement) {
  RecordEvent("game_analytics", "ad",
              {{"action", action}, {"type", type}, {"network", kAdNetwork}, {"placement", placement}});
}

}  // namespace

void RecordEvent(std::string_view service, std::string_view name, const Parameters& parameters) {
  if (!Consent.AllowsAnalytics()) return;
  Json values = Json::object();
  for (const auto& [key, parameter] : parameters) {
    // Each alternative keeps its own JSON type, so true stays a boolean and 3 a number. A repeated
    // key takes the last value.
    values[key] = std::visit([](const auto& value) { return Json(value); }, parameter);
  }
  engine::Trace("analytics", fmt::format("{} {}{}", service, name, values.empty() ? "" : " " + Dump(values)));
  AppendLine(Dump({{"service", service}, {"name", name}, {"parameters", values}}));
}

void attribution::Start(const Options& options) {
  constexpr std::size_t kTokenLength = 12;
  const std::string& token = options.app_token;
  // Both length and alphabet count: abcdef12345 is one character short, and ABCDEF123456 fails on
  // its capitals.
  if (token.size() != kTokenLength || token.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") != token.npos) {
    return engine::LogInfo("The attribution service stays off: it has no valid token");
  }
  RecordEvent("attribution", "start",
              {{"production", options.production},
               {"send_in_background", options.send_in_background},
               {"log_level", options.log_level},
               {"event_buffering", options.event_buffering},
               {"launch_deferred_deep_links", options.launch_deferred_deep_links}});
}

void product_analytics::CheckDependencies(engine::Callback<bool> done) {
  Later([done] { done(true); });
}

void product_analytics::LogEvent(std::string_view name, const Parameters& parameters) {
  RecordEvent("product_analytics", name, parameters);
}

void social::Initialize(engine::Callback<> done) {
  Later([done] {
    // Set before done runs, so the callback already finds IsInitialized true.
    state.social_initialized = true;
    done();
  });
}

bool social::IsInitialized() { return state.social_initialized; }

void social::ActivateApp() { RecordEvent("social", "activate_app"); }

void social::LogAppEvent(std::string_view name, const Parameters& parameters) {
  RecordEvent("social", name, parameters);
}

void game_analytics::Initialize() { RecordEvent("game_analytics", "initialize"); }

void game_analytics::LogProgressionEvent(Progress status, const std::string& progression01,
                                         const std::string& progression02) {
  const char* word = status == Progress::Start ? "start" : status == Progress::Complete ? "complete" : "fail";
  Parameters parameters{{"status", word}, {"progression01", progression01}};
  // An empty second part is left out of the event, not written as an empty string.
  if (!progression02.empty()) parameters.emplace_back("progression02", progression02);
  RecordEvent("game_analytics", "progression", parameters);
}

void game_analytics::LogDesignEvent(std::string_view name, std::optional<float> value) {
  // Parameter has no float alternative, so the value is widened to double. Without a value the
  // event has no parameters, which keeps it distinct from a value of 0.
  RecordEvent("game_analytics", name, value ? Parameters{{"value", double{*value}}} : Parameters{});
}

void game_analytics::LogRewardedAdEvent(const std::string& placement) {
  RecordAdEvent("reward_received", "rewarded_video", placement);
}

void game_analytics::LogInterAdEvent(const std::string& placement) { RecordAdEvent("show", "interstitial", placement); }

}  // namespace services
