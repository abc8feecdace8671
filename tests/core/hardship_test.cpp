// Whatever has happened to the player's files or to the services, the game says so, goes on and loses nothing.

#include <cstdlib>

#include "engine/assets/resources.h"
#include "engine/storage/storage.h"
#include "services/secrets.h"
#include "tests/core/quick_visit.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::Not;

// Each trouble starts from this saved state, and progress is measured against it.
constexpr int kLevel = 2;
constexpr int kCash = 500;

/// The settings that a game leaves after its first customer.
Store PlayedStore() {
  Playthrough game{QuickVisits()};
  game.ServeCustomer();
  // Read while `game` is still alive, since a local is destroyed only after the return value has
  // been built.
  return Settings.All();
}

TEST(Hardship, ACustomerIsServedWhateverTheSettingsHold) {
  Store played = PlayedStore();
  // Adds keys that the first visit may not have stored, so that they are spoiled too; emplace
  // leaves a key alone that is already there.
  for (const char* key : {"ShopLevelKey", "UserDiamondsKey", "Screenshot", "AccessPref"}) played.emplace(key, 0);

  // Plays one visit on a copy of `played` in which `spoil` has been applied to each value. The
  // level may end no lower than it was at the hub, and no lower than 2, which is what serving
  // level 1 leaves. An exact step cannot be asked for, because the level may already stand at its
  // limit.
  const auto serve_with = [&](const char* logged, const auto& spoil) {
    Store store = played;
    for (auto& [key, value] : store) std::visit(spoil, value);
    Playthrough game{QuickVisits(store)};
    game.PlayUntil("Hub");
    const int level = game.Stored("GameLevelNumber");
    game.ServeCustomer();
    EXPECT_GE(game.Stored("GameLevelNumber"), std::max(level, 2));
    EXPECT_THAT(game.run.Traced("log", logged), Not(IsEmpty()));
  };
  for (const int number : {INT32_MIN, 0, INT32_MAX}) {
    SCOPED_TRACE(number);
    // Keeps the type of each value and spoils only its size: numbers are cast to their own type,
    // and text receives the digits.
    serve_with("\"GameLevelNumber\" is out of range", [&]<class T>(T& value) {
      if constexpr (std::is_arithmetic_v<T>) {
        value = static_cast<T>(number);
      } else {
        value = std::to_string(number);
      }
    });
  }
  // Swaps the types in `played` itself: text becomes a number, and anything else becomes text.
  // This has to follow the runs above, which need the right types. As serve_with copies `played`
  // at each call, the spoiler passed below has nothing left to do.
  for (auto& [key, value] : played) {
    value = std::holds_alternative<std::string>(value) ? StoredSettings::Value{7} : StoredSettings::Value{"seven"};
  }
  serve_with("\"Cash\" has the wrong type", [](auto&) {});
}

struct Trouble {
  const char* name;
  // Called once the folder has been filled and `data_dir` is set, so it may damage files as well
  // as change the configuration.
  std::function<void(RunOptions&)> arrange;
  const char* logged;
  /// Whether the customer's pay can be saved; if not, what was saved before must stay.
  bool saves = true;
};

// The bytes are neither a whole picture nor valid JSON, and they end in a byte that UTF-8 does not
// allow, so one text can spoil settings, photos and tables alike.
void Garble(const fs::path& file) { ASSERT_TRUE(WriteFileAtomically(file, "\x89PNG\r\n{\"Cash\": 1,,\xff")); }

/// Stands in for a full or read-only disk, which permissions cannot do for every user.
void BlockWrites(const RunOptions& run) { fs::create_directories(run.data_dir / "settings.json.partial/inside"); }

std::vector<Trouble> Troubles() {
  return {
      {"damaged settings", [](RunOptions& run) { Garble(run.data_dir / "settings.json"); }, "last good copy"},
      {"no room to write", BlockWrites, "Could not write", false},
      {"damaged settings and no room to write",
       [](RunOptions& run) {
         // Garble comes first because it has to write settings.json itself, which the blocked
         // folder would no longer let it do.
         Garble(run.data_dir / "settings.json");
         BlockWrites(run);
       },
       "last good copy", false},
      {"a damaged photo", [](RunOptions& run) { Garble(run.data_dir / "CameraScreenshot0.png"); }, "png is damaged"},
      {"a damaged table", [](RunOptions& run) { Garble(run.data_dir / "cache/metaData.csv"); }, "meta file\n"},
      {"a table with a tool that does not exist",
       [](RunOptions& run) {
         // Needed by Encipher below and still needed when the game opens the table, so it stays
         // set until the end of the test.
         setenv("SALON_TABLE_KEY", "the key of this test", 1);
         std::string table = salon::ReadAssetFile("Files/metaData", ".csv").value();
         // Seven characters give way to seven, and only tool 19 turns into 30. The table is then
         // enciphered properly, so the refusal comes from its content and not from its seal.
         table.replace(table.find(",20;19,"), 7, ",20;30,");
         WriteFileAtomically(run.data_dir / "cache/metaData.csv", services::Encipher(table));
       },
       "refused: [LEVELS] row 1: tools: there is no tool 30"},
      {"failing advertisements",
       [](RunOptions& run) {
         run.configuration.ads = {.rewarded_fails = true, .interstitial_fails = true};
         // QuickVisits puts a negative delay here; without the entry that setting no longer
         // applies to the run.
         run.configuration.remote.erase("interstitial_delay");
       },
       "could not be shown"},
      {"a silent remote service", [](RunOptions& run) { run.configuration.remote_answers = false; }, "timed out"},
  };
}

TEST(Hardship, TroubleIsLoggedAndCostsNoProgress) {
  for (const Trouble& trouble : Troubles()) {
    SCOPED_TRACE(trouble.name);
    const TemporaryFolder folder;
    const std::string saved = fmt::format(R"({{"GameLevelNumber": {}, "Cash": {}}})", kLevel, kCash);
    // The good copy matches the settings, so a run that falls back on it starts from the same
    // level and cash.
    for (const char* file : {"settings.json", "settings.json.good"}) WriteFileAtomically(folder.Path() / file, saved);
    // Garble asserts that its write succeeds, so the table's folder is made before a trouble is
    // arranged.
    fs::create_directory(folder.Path() / "cache");
    RunOptions options = QuickVisits();
    options.data_dir = folder.Path();
    trouble.arrange(options);
    {
      std::string log;
      ListenToLog([&](LogLevel, std::string_view text) { log += text; });
      // This playthrough ends with the block, so the next launch has only the folder to go by.
      Playthrough game{options};
      game.PlayUntil("Hub");
      if (game.player.CanTap("Gallery")) game.player.Tap("Gallery");
      game.ServeCustomer();
      EXPECT_THAT(log, testing::HasSubstr(trouble.logged));
    }
    const Playthrough next_launch{options};
    // A saved visit leads from level 2 to 3 and brings at least 1 in cash; where writing is
    // blocked, level 2 and the 500 must still be there.
    EXPECT_EQ(next_launch.Stored("GameLevelNumber"), trouble.saves ? kLevel + 1 : kLevel);
    EXPECT_GE(next_launch.Stored("Cash"), trouble.saves ? kCash + 1 : kCash);
  }
  unsetenv("SALON_TABLE_KEY");
}

TEST(Hardship, OffersCanBeTurnedDownWhenNoVideoComes) {
  RunOptions options = QuickVisits({{"GameLevelNumber", 3}});
  options.configuration.ads.rewarded_fails = true;
  Playthrough game{options};
  while (game.Stored("GameLevelNumber") < 6) game.ServeCustomer();
  // Shows that a video was asked for and failed; otherwise the empty list of earned rewards would
  // prove nothing.
  EXPECT_THAT(game.run.Traced("ad", "VipCharacter failed"), Not(IsEmpty()));
  EXPECT_THAT(game.run.Traced("ad", "earned"), IsEmpty());
}

TEST(Hardship, AFileInTheDataFoldersPlaceIsLeftAlone) {
  const TemporaryFolder folder;
  RunOptions options = QuickVisits();
  options.data_dir = folder.Path() / "data";
  // A plain file now takes the name under which the game expects its folder.
  WriteFileAtomically(options.data_dir, "somebody's letter");

  Playthrough game{options};
  game.ServeCustomer();
  // The visit counts within the running game, although nothing of it can be written to disk.
  EXPECT_EQ(game.Stored("GameLevelNumber"), 2);
  EXPECT_THAT(game.run.Traced("log", "Could not write"), Not(IsEmpty()));
  EXPECT_EQ(ReadFile(options.data_dir), "somebody's letter");
}

}  // namespace
}  // namespace playtest
