/*
 * Measures what playing the game costs and prints the result as one JSON object. The launch is
 * timed first, up to the hub's first drawing. After that a hook in the run's `play_frame` times
 * each drawn frame while customers are served, and files the sample twice: under the whole run and
 * under the scene that was up.
 */
#include <sys/resource.h>

#include <chrono>
#include <map>

#include "core/game_manager.h"
#include "engine/frame.h"
#include "engine/render/drawing.h"
#include "gameplay/abstract_procedure.h"
#include "gameplay/gameplay_controller.h"
#include "playtest/commands.h"
#include "playtest/treatment.h"

namespace playtest {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class Stopwatch {
 public:
  double Milliseconds() const { return std::chrono::duration<double, std::milli>(Now() - start_).count(); }

 private:
  static std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }
  std::chrono::steady_clock::time_point start_ = Now();
};

// Sorts its own copy, then picks by index: of 200 times the median is entry 100 and p99 entry 198,
// counted from zero. With 100 or fewer, p99 is the same entry as the maximum. An empty list makes
// `at` throw.
std::string Spread(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return fmt::format(R"({{"median": {:.2f}, "p99": {:.2f}, "max": {:.2f}}})", times.at(times.size() / 2),
                     times.at(times.size() * 99 / 100), times.back());
}

struct Samples {
  void Add(double logic, double frame, FrameStatistics drawn) {
    logic_ms.push_back(logic);
    frame_ms.push_back(frame);
    // The two maxima are kept apart, so they may come from different frames.
    most = {std::max(most.triangles, drawn.triangles), std::max(most.draw_calls, drawn.draw_calls)};
  }
  // Leaves out the enclosing braces, so that the same members can go straight into the top-level
  // object or be wrapped for a scene.
  std::string Json() const {
    return fmt::format(R"("frames": {}, "frame_ms": {}, "logic_ms": {}, "triangles": {}, "draw_calls": {})",
                       frame_ms.size(), Spread(frame_ms), Spread(logic_ms), most.triangles, most.draw_calls);
  }

  std::vector<double> logic_ms, frame_ms;
  FrameStatistics most;
};

/// The step or screen that is up; during a transition, the one before.
std::string SceneName(Playthrough& game, std::string before) {
  // Asked first, so a running step names the scene even if a screen would also count as up.
  if (IsStepRunning()) return std::string{ToString(RunningGame()->m_Gameplay->CurrentProcedure()->m_ToolType)};
  for (const ScreenMoves& screen : game.moves.screens) {
    if (screen.is_up(game.player)) return screen.name;
  }
  return before;
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux counts this in kilobytes. It is a high-water mark of the process and never falls.
  return usage.ru_maxrss / 1024;
}

}  // namespace

void RunBenchmark(const RunOptions& options, int customers, int draw_every) {
  // Starts counting when constructed, so it has to stand before the game.
  const Stopwatch launch;
  Playthrough game{options};
  // The splash waits on purpose, so its frames pass undrawn: what is left is the work of starting.
  game.PlayUntil("Hub");
  DrawScreenAndWait(kWidth, kHeight);
  const double start_ms = launch.Milliseconds();

  Samples all;
  std::map<std::string, Samples> scenes;
  std::string scene;
  // The hook refers to the locals above and is called from within `ServeCustomer`.
  game.run.play_frame = [&] {
    const Stopwatch frame;
    RunFrame();
    // A skipped frame leaves no sample at all, not even of its logic: with 3, only frames 3, 6, 9
    // and so on count.
    if (Time.Frame() % draw_every != 0) return;
    const double logic_ms = frame.Milliseconds();
    const FrameStatistics drawn = DrawScreenAndWait(kWidth, kHeight);
    // Read from the same stopwatch, so it includes the logic: 4 ms of logic and 6 ms of drawing
    // give 10.
    const double frame_ms = frame.Milliseconds();
    scene = SceneName(game, scene);
    all.Add(logic_ms, frame_ms, drawn);
    scenes[scene].Add(logic_ms, frame_ms, drawn);
  };
  std::vector<long> peaks;
  for (int i = 0; i < customers; ++i) {
    game.ServeCustomer();
    peaks.push_back(PeakMegabytes());
  }

  std::vector<std::string> lines;
  lines.reserve(scenes.size());
  for (const auto& [name, samples] : scenes) lines.push_back(fmt::format("    \"{}\": {{{}}}", name, samples.Json()));
  fmt::print(
      "{{\n  \"start_ms\": {:.0f},\n  \"peak_rss_mb\": {},\n  \"peak_rss_mb_by_customer\": [{}],\n  {},\n  \"scenes\": "
      "{{\n{}\n  }}\n}}\n",
      start_ms, PeakMegabytes(), fmt::join(peaks, ", "), all.Json(), fmt::join(lines, ",\n"));
}

}  // namespace playtest
