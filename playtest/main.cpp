/*
 * Turns a command line into one run of the game. The parser writes into `Arguments`, `OptionsFrom`
 * makes the launch options from them, and `Run` either starts the benchmark or launches a
 * `Playthrough` and lets `Play` carry out the subcommand. A failure during play is reported with
 * the time and a picture of the screen; an exception from elsewhere, such as the launch, is
 * reported by `main`. Both end with a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/commands.h"

namespace playtest {
namespace {

constexpr const char* kScriptCommands =
    R"(Commands, one a line. Positions are pixels of 1080 x 1920, from the bottom left.
  wait SECONDS        tap NAME        tap X Y
  down X Y            move X Y SECONDS        up
  type TEXT           type into the field that was tapped last
  widgets             print the visible buttons and texts
  shot FILE           save a picture
  play-step           play on to the end of the next step
  play-until NAME     play on until that screen is up or that button can be tapped ("Step": until a step runs))";

// The parser is bound to these fields by reference, so the object has to outlive the parse. An
// option that is not given leaves its field at the default here.
struct Arguments {
  RunOptions run;
  std::string config;
  // Zero means that no level was asked for, since the option itself accepts only positive numbers.
  int level = 0;
  int customers = 1;
  int draw_every = 1;
  std::vector<int> steps;
  std::vector<int> before;
  std::string script;
  float minutes = 1;
};

void Describe(CLI::App& app, Arguments& arguments) {
  // Exactly one subcommand is needed. Falling through lets the general options follow it, as in
  // `play --seed 3`; subcommands take this setting over when they are added, so it has to be set
  // first.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--data-dir", arguments.run.data_dir, "The player's data; without it the run leaves nothing behind");
  app.add_option("--config", arguments.config, "Configuration of the stand-in services");
  app.add_option("--seed", arguments.run.seed, "The same seed gives the same run");
  app.add_option("--level", arguments.level, "Start at this level")->check(CLI::PositiveNumber);
  app.add_option("--customers", arguments.customers, "How many to serve")->check(CLI::PositiveNumber);
  app.add_flag("--careless", arguments.run.careless,
               "Choose wrongly, reset mid-step, decline videos, tap at bad times");
  app.add_option("--shots", arguments.run.shots_dir, "Folder for pictures of every screen and step");
  app.add_option("--trace", arguments.run.trace_file, "File for what the game did, as JSON lines");

  app.add_subcommand("play", "Serve customers, from the splash on");
  CLI::App* step = app.add_subcommand("step", "Serve a customer who wants just these steps");
  // The range check is what makes the later cast to `ToolType` valid, since `OptionsFrom` does not
  // check again.
  step->add_option("TYPE", arguments.steps, "Numbers of tool types")
      ->required()
      ->check(CLI::Range(0, kToolTypeCount - 1));
  step->add_option("--before", arguments.before, "First serve one customer who wants these steps instead")
      ->check(CLI::Range(0, kToolTypeCount - 1));
  app.add_subcommand("script", "Follow a script")
      ->footer(kScriptCommands)
      ->add_option("FILE", arguments.script, "The script; - for standard input")
      ->required();
  app.add_subcommand("monkey", "Touch at random, then serve a customer")
      ->add_option("--minutes", arguments.minutes, "Game time to fidget for");
  app.add_subcommand("bench", "Serve customers with every frame drawn, and print the cost as JSON")
      ->add_option("--draw-every", arguments.draw_every, "Draw one frame in so many, to follow memory over a long run")
      ->check(CLI::PositiveNumber);
}

// Makes launch options for a customer who wants the numbered steps. The configuration file is
// loaded first and the steps are laid over it; with no numbers, the customer stays as configured.
RunOptions OptionsFrom(const Arguments& arguments, const std::vector<int>& numbers) {
  RunOptions options = arguments.run;
  if (!arguments.config.empty()) options.configuration = services::LoadConfiguration(arguments.config);
  // The level travels as a stored setting, so the game finds it at launch as if it had been
  // reached earlier.
  if (arguments.level > 0) options.store["GameLevelNumber"] = arguments.level;
  std::vector<ToolType> steps;
  steps.reserve(numbers.size());
  for (const int number : numbers) steps.push_back(static_cast<ToolType>(number));
  return steps.empty() ? options : WantingSteps(steps, options);
}

// The options for launch. With `step 5 --before 3` the game starts with a customer who wants step
// 3, and `Play` brings in step 5 afterwards.
RunOptions OptionsFrom(const Arguments& arguments) {
  return OptionsFrom(arguments, arguments.before.empty() ? arguments.steps : arguments.before);
}

void Play(Playthrough& game, const std::string& command, const Arguments& arguments) {
  if (command == "monkey") return RunMonkey(game, arguments.minutes);
  if (command == "script") {
    // `RunScript` reads from a stream, so standard input and a file are handled alike.
    if (arguments.script == "-") return RunScript(game, std::cin);
    std::ifstream file{arguments.script};
    if (!file) throw std::runtime_error{"cannot read " + arguments.script};
    return RunScript(game, file);
  }
  // Only `step` can fill `before`. This call comes on top of the counted customers: with
  // `--customers 2`, three are served in all. It passes on the customer built from the main steps,
  // since the launch options held the earlier ones.
  if (!arguments.before.empty()) {
    game.ServeCustomer(OptionsFrom(arguments, arguments.steps).configuration.customer);
  }
  for (int i = 0; i < arguments.customers; ++i) game.ServeCustomer();
}

int Run(const std::string& command, const Arguments& arguments) {
  RunOptions options = OptionsFrom(arguments);
  // Handled before a `Playthrough` exists, because the benchmark launches its own to time the
  // start. It also keeps step reports off, so they do not mix with the JSON.
  if (command == "bench") {
    RunBenchmark(options, arguments.customers, arguments.draw_every);
    return EXIT_SUCCESS;
  }
  options.report_steps = true;
  // Declared outside the `try`, so that the game is still alive in the handler, which asks it for
  // the time and captures its screen.
  Playthrough game{options};
  try {
    Play(game, command, arguments);
  } catch (const std::exception& failure) {
    const auto folder = options.shots_dir.empty() ? std::filesystem::current_path() : options.shots_dir;
    const auto picture = folder / "playtest-failure.png";
    // Printed before the picture is saved: `SaveScreen` may throw as well, and the first failure
    // would then go unreported.
    fmt::print(stderr, "playtest: at {:.1f} s, {}\nplaytest: see {}\n", game.run.Seconds(), failure.what(),
               picture.string());
    GameRun::SaveScreen(picture);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
  try {
    // Writes out each line as it ends, even into a pipe or file, where output would otherwise wait
    // for a full buffer.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    CLI::App app{"Plays the real game by touches alone, without a window."};
    playtest::Arguments arguments;
    playtest::Describe(app, arguments);
    // Returns from `main` by itself after `--help` or a bad argument, so below this line exactly
    // one subcommand is present.
    CLI11_PARSE(app, argc, argv);
    return playtest::Run(app.get_subcommands().front()->get_name(), arguments);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
