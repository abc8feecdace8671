#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/storage.h"
#include "engine/storage/temporary_folder.h"
#include "services/configuration.h"

namespace playtest {

/// Stored settings by key.
using Store = engine::StoredSettings::Values;

/// Everything that a run is given before it starts.
struct RunOptions {
  /// Put into the stored settings before launch, as if an earlier run had left them.
  Store store;
  services::Configuration configuration;
  uint64_t seed = 1;
  /// Wrong choices, the reset button mid-step, declined videos, taps during transitions.
  bool careless = false;
  /// Without one, the run gets a temporary folder, and its settings stay in memory.
  std::filesystem::path data_dir;
  /// Where pictures go; without one, none are taken.
  std::filesystem::path shots_dir;
  /// Where the trace is written as JSON lines.
  std::filesystem::path trace_file;
  /// Prints a line for each step.
  bool report_steps = false;
};

/// Something that the game did which could be seen from outside.
struct TraceLine {
  double seconds;
  std::string kind;  ///< "sound", "haptic", "ad", "analytics", "store", "log" or "fault".
  std::string text;
};

/// The real game, launched without a window on a simulated clock. One run at a time.
class GameRun {
 public:
  explicit GameRun(RunOptions options);
  GameRun(const GameRun&) = delete;
  ~GameRun();

  const RunOptions& Options() const { return options_; }

  /// Plays one frame, without drawing it.
  void Frame();
  /// Replaces how a frame is played, for measuring.
  std::function<void()> play_frame;
  /// The time that the run has lasted for the player, whatever the game's time scale.
  double Seconds() const;

  /// Saves a numbered picture of the screen, if the run takes pictures.
  void Shot(std::string_view name);
  static void SaveScreen(const std::filesystem::path& file);

  /// The latest lines of the trace; a long run forgets its beginning.
  const std::vector<TraceLine>& TraceLines() const { return trace_; }
  /// The texts of the lines of one kind that contain `part`.
  std::vector<std::string> Traced(std::string_view kind, std::string_view part = {}) const;

 private:
  void Record(std::string_view kind, std::string_view text);

  RunOptions options_;
  std::optional<engine::TemporaryFolder> scratch_;
  std::vector<TraceLine> trace_;
  std::ofstream trace_file_;
  int shots_taken_ = 0;
};

}  // namespace playtest
