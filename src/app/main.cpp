/*
 * Starts the game from the command line and runs its frame loop until the window closes or the
 * game asks to quit. `main` parses the options and hands them to `Play`, which reads the
 * configuration, sets up folders, window, audio, settings, clock and services, and then launches
 * the first scene. An exception from any of this ends in `main` as one line on stderr and a
 * failure code.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cstdio>
#include <ctime>
#include <random>

#include "content/game.h"
#include "engine/audio/audio.h"
#include "engine/frame.h"
#include "engine/math/random.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folders.h"
#include "engine/storage/storage.h"
#include "foundation/version.h"
#include "services/services.h"

namespace {

using namespace engine;

constexpr const char* kProgram = "salon";

struct Arguments {
  std::string data_dir;
  std::string config;
  std::string size;
  bool fullscreen = false;
};

WindowOptions WindowOptionsFrom(const Arguments& arguments) {
  constexpr int kSmallest = 90;
  constexpr int kLargest = 8192;
  WindowOptions options{.title = "Tip to Toe Salon", .fullscreen = arguments.fullscreen};
  // Without `--size` the default size of `WindowOptions` stands.
  if (arguments.size.empty()) return options;
  glm::ivec2 size{0};
  char cross = 0;
  std::istringstream text{arguments.size};
  // The whole text must be used up, so "540x960" passes while "540x960px" fails on its tail. The
  // clamp test refuses a size outside the limits instead of adjusting it: "80x960" is an error,
  // not 90x960.
  if (!(text >> size.x >> cross >> size.y) || cross != 'x' || !text.eof() ||
      size != glm::clamp(size, kSmallest, kLargest)) {
    throw std::runtime_error{fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}", kSmallest, kLargest)};
  }
  options.size = size;
  return options;
}

void SetClockAndDice() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  Time.SetCalendar(now, static_cast<int>(local.tm_gmtoff));
  Random.Seed(std::random_device{}());
}

void Play(const Arguments& arguments) {
  const auto configuration =
      arguments.config.empty() ? services::Configuration{} : services::LoadConfiguration(arguments.config);
  // Parsed before any folder is chosen or window opened, so a bad `--size` fails without side
  // effects from those steps.
  const WindowOptions window_options = WindowOptionsFrom(arguments);
  Folders.assets = LocateAssets();
  arguments.data_dir.empty() ? UseUserFolders(kProgram) : UseDataFolder(arguments.data_dir);
  Window window{window_options};

  audio::OpenDevice();
  Settings.Open(SettingsFile());
  SetClockAndDice();
  services::Start(configuration, services::Devices::Real);
  salon::InstallGame();
  LaunchFirstScene();

  // No frame has been timed before the first one, so it runs with the nominal `kFrameSeconds`;
  // later ones take what `WaitForNextFrame` returns. Events are pumped before the quit check, so a
  // quit they cause skips the frame.
  for (float seconds = kFrameSeconds; window.PumpEvents() && !IsQuitRequested(); seconds = window.WaitForNextFrame()) {
    RunFrame(seconds);
    window.Present();
  }
  EndRun();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    CLI::App app{"A salon game for one finger."};
    Arguments arguments;
    app.set_version_flag("--version", fmt::format("{} {}", kProgram, salon::kVersion));
    app.add_option("--data-dir", arguments.data_dir, "Keep progress and photos here, not in the user's data folder");
    app.add_option("--config", arguments.config, "Configuration of the stand-in services (docs/configuration.md)");
    app.add_option("--size", arguments.size, "The window's size, such as 540x960");
    app.add_flag("--fullscreen", arguments.fullscreen, "Fill the display");
    // The macro returns from `main` by itself for a parse error, `--help` or `--version`, so
    // `Play` is not reached then.
    CLI11_PARSE(app, argc, argv);
    Play(arguments);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", kProgram, error.what());
    return EXIT_FAILURE;
  }
}
