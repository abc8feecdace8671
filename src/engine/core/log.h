#pragma once

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// `Error` is for routine failures that the game handles. `Fault` is a programming mistake: tests fail on any.
enum class LogLevel { Info, Warning, Error, Fault };

/// Thrown for a programming mistake. The engine catches it where the callback began, logs it and goes on.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Main thread only.
void Log(LogLevel level, std::string_view text);

namespace internal {
void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments);
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  internal::LogFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  internal::LogFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  internal::LogFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Reports something that could be observed from outside: "sound", "haptic", "ad", "analytics" or "store". Log lines
/// are traced too, as "log" or "fault".
void Trace(std::string_view kind, std::string_view text);

/// Listeners last until the run ends.
void ListenToLog(std::function<void(LogLevel, std::string_view text)> listener);
void ListenToTrace(std::function<void(std::string_view kind, std::string_view text)> listener);

/// Lines below `level` are not printed to standard error. The default is `Warning`.
void SetPrintedLogLevel(LogLevel level);

/// The faults logged in this run.
int FaultCount();

}  // namespace engine
