/*
 * Sends each log line to standard error when its level is high enough, to the log listeners, and
 * on to the trace listeners. The listeners, the printed level and the fault count share one
 * run-global state, so a new run starts from the defaults.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <vector>

#include "engine/core/run_global.h"

namespace engine {
namespace {

struct LogState {
  std::vector<std::function<void(LogLevel, std::string_view)>> log_listeners;
  std::vector<std::function<void(std::string_view, std::string_view)>> trace_listeners;
  LogLevel printed = LogLevel::Warning;
  int faults = 0;
};
RunGlobal<LogState> state;

// Indexed by the value of `LogLevel`, so the order must match the enum.
constexpr std::array kLevelNames{"info", "warning", "error", "fault"};

}  // namespace

void Log(LogLevel level, std::string_view text) {
  if (level == LogLevel::Fault) ++state.faults;
  // The level limits only printing: an info line is below the default `Warning`, yet listeners and
  // the trace still get it.
  if (level >= state.printed) {
    std::fputs(fmt::format("{}: {}\n", kLevelNames[static_cast<size_t>(level)], text).c_str(), stderr);
  }
  for (const auto& listener : state.log_listeners) listener(level, text);
  Trace(level == LogLevel::Fault ? "fault" : "log", text);
}

void internal::LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  Log(level, fmt::vformat(format, arguments));
}

void Trace(std::string_view kind, std::string_view text) {
  for (const auto& listener : state.trace_listeners) listener(kind, text);
}

void ListenToLog(std::function<void(LogLevel, std::string_view)> listener) {
  state.log_listeners.push_back(std::move(listener));
}

void ListenToTrace(std::function<void(std::string_view, std::string_view)> listener) {
  state.trace_listeners.push_back(std::move(listener));
}

void SetPrintedLogLevel(LogLevel level) { state.printed = level; }

int FaultCount() { return state.faults; }

}  // namespace engine
