/*
 * Launches the game without a window, plays it frame by frame and records what it does. The
 * constructor prepares storage, trace, random numbers, clock and services in that order, and only
 * then loads the first scene. While the game runs, the engine's trace arrives in `Record`, which
 * keeps the latest lines in memory for `Traced` and copies each to a file if one was asked for.
 */
#include "playtest/game_run.h"

#include "content/game.h"
#include "engine/core/log.h"
#include "engine/frame.h"
#include "engine/math/random.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folders.h"
#include "services/services.h"

namespace playtest {

using namespace engine;

namespace {

// Every run starts on the same spring morning.
constexpr int64_t kLaunchTime = 1'775'038'200;
constexpr size_t kLongestTrace = 10'000;

std::string JsonString(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += static_cast<unsigned char>(c) < ' ' ? fmt::format("\\u{:04x}", int{c}) : std::string{c};
  }
  return quoted + '"';
}

}  // namespace

GameRun::GameRun(RunOptions options) : options_{std::move(options)} {
  // Opened before any global state is touched, so a bad path fails before the game is set up.
  if (!options_.trace_file.empty()) {
    trace_file_.open(options_.trace_file);
    if (!trace_file_) throw std::runtime_error{"cannot write " + options_.trace_file.string()};
  }
  if (!options_.shots_dir.empty()) std::filesystem::create_directories(options_.shots_dir);

  if (options_.data_dir.empty()) {
    UseDataFolder(scratch_.emplace().Path());
  } else {
    UseDataFolder(options_.data_dir);
    Settings.Open(SettingsFile());
  }
  // Comes after the settings file is opened, so that a given value replaces a stored one.
  for (const auto& [key, value] : options_.store) Settings.Set(key, value);

  SetPrintedLogLevel(LogLevel::Fault);
  // Listens before the services and the game start, so that their first lines are caught too. The
  // listener holds `this`, which is why a run must not be copied.
  ListenToTrace([this](std::string_view kind, std::string_view text) { Record(kind, text); });
  Random.Seed(options_.seed);
  Time.SetCalendar(kLaunchTime, 0);
  services::Start(options_.configuration);
  salon::InstallGame();
  LaunchFirstScene();
}

GameRun::~GameRun() { EndRun(); }

void GameRun::Frame() { play_frame ? play_frame() : RunFrame(); }

double GameRun::Seconds() const { return Time.UnscaledNow(); }

void GameRun::Shot(std::string_view name) {
  // The counter moves only when a picture is taken: the first, of "hub", becomes 001-hub.png.
  if (!options_.shots_dir.empty()) SaveScreen(options_.shots_dir / fmt::format("{:03}-{}.png", ++shots_taken_, name));
}

void GameRun::SaveScreen(const std::filesystem::path& file) {
  if (!CaptureScreen()->WritePng(file)) throw std::runtime_error{"cannot write " + file.string()};
}

std::vector<std::string> GameRun::Traced(std::string_view kind, std::string_view part) const {
  std::vector<std::string> texts;
  for (const TraceLine& line : trace_) {
    // The kind must match exactly. An empty `part` is found in every text, so leaving it out gives
    // all lines of that kind.
    if (line.kind == kind && line.text.find(part) != std::string::npos) texts.push_back(line.text);
  }
  return texts;
}

void GameRun::Record(std::string_view kind, std::string_view text) {
  // Drops the oldest 2,500 lines at once, because erasing at the front shifts all the rest and
  // would be slow to do for every new line.
  if (trace_.size() == kLongestTrace) trace_.erase(trace_.begin(), trace_.begin() + kLongestTrace / 4);
  trace_.push_back({Seconds(), std::string{kind}, std::string{text}});
  if (trace_file_.is_open()) {
    trace_file_ << fmt::format(R"({{"time": {:.3f}, "kind": "{}", "text": {}}})", Seconds(), kind, JsonString(text))
                << std::endl;  // Flushed, so that a killed run leaves a true trace.
  }
}

}  // namespace playtest
