/*
 * Checks how the controller turns a table and the stored settings into customers, days and money.
 * The fixture seals a small table and places it where a download would lie, so Initialize reads
 * that one unless a test spoils or removes it. Choose then stores a level number and loads the
 * customer who belongs to it. Log lines are collected, because a refused table shows itself there
 * and in the rows that replace it. Customer ids and the encoding of stored values are tested by
 * direct calls.
 */
#include <cstdlib>

#include "core/customer_choice.h"
#include "core/day_calendar.h"
#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/meta_loader.h"
#include "core/settings_store.h"
#include "engine/storage/storage.h"
#include "engine/storage/temporary_folder.h"
#include "foundation/utils.h"
#include "services/secrets.h"
#include "tests/core/small_table.h"
#include "tests/engine/engine_test.h"

namespace salon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Tells the tables apart: the small one has only twelve levels.
constexpr std::size_t kBuiltInLevels = 100;

/// Save data whose table is a downloaded one.
class SaveData : public EngineTest {
 protected:
  // The order matters: Encipher needs the key, and the download can be placed only when the cache
  // folder and the table's name are set. The controller already exists by then but reads no table
  // until Initialize.
  SaveData() {
    setenv("SALON_TABLE_KEY", "the key of this test", 1);
    Folders.cache = cache.Path();
    GameConst.AB_META_FILE_NAME = "metaData";
    SetPrintedLogLevel(LogLevel::Fault);
    ListenToLog([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    Download(services::Encipher(SmallTable()));
  }
  ~SaveData() override { unsetenv("SALON_TABLE_KEY"); }

  static void Download(const std::string& bytes) { WriteFileAtomically(Utils::GetPathForDownloadMeta(), bytes); }
  static bool HasDownload() { return std::filesystem::exists(Utils::GetPathForDownloadMeta()); }

  // The result refers to the controller's current level, so it should be read before the next call
  // replaces it.
  const LevelData& Choose(int level) {
    // Stored first, because IsNextLevelVIP takes no argument and goes by the number saved here.
    data.SaveNumberLevel(level);
    data.IsNextLevelVIP() ? data.LoadVIPLevelData() : data.LoadLevelData();
    return *data.m_LevelData;
  }

  TemporaryFolder cache;
  GameDataController data;
  std::vector<std::string> log;
};

TEST_F(SaveData, StepsAreSortedWithTheirSkins) {
  data.Initialize();
  // The second visit shows that sorting the first did not disturb the row it came from.
  for (int visit = 0; visit < 2; ++visit) {
    const LevelData& level = Choose(1);
    EXPECT_THAT(level.m_Tools, ElementsAre(ToolType::Tool29_FishPedicure, ToolType::Tool23_NailPolish,
                                           ToolType::Tool5_BlackHeadsTweezer));
    // The row pairs tools 5, 29, 3 and 23 with skins 10, 11, 12 and 13. Each skin has to move with
    // its tool, so 29, 23 and 5 bring 11, 13 and 10.
    EXPECT_THAT(level.m_RequiredToolSkins, ElementsAre(11, 13, 10));
  }
  // This entry stands in the second row of its section, so the unlocks have been put in order as
  // well.
  EXPECT_EQ(data.m_toolsUnlockData.front().toolName, "EARLY");
}

TEST_F(SaveData, LevelsRepeatFromTheTenthAndDaysNeverRunOut) {
  data.Initialize();
  // After row 12 come rows 10, 11 and 12 again: level 15 is 5 past the tenth, 5 % 3 = 2, hence row
  // 12. Days last 3 and 2 levels and then 5 each, so level 10000 falls on day 2 + 9995 / 5 = 2001
  // and ends it.
  const struct {
    int level, row, day;
    bool ends_day;
  } cases[] = {{1, 1, 1, false},   {3, 3, 1, true},    {5, 5, 2, true},   {10, 10, 3, true},
               {12, 12, 4, false}, {13, 10, 4, false}, {15, 12, 4, true}, {10000, 10, 2001, true}};
  for (const auto& [level, row, day, ends_day] : cases) {
    SCOPED_TRACE(level);
    // In the small table this cell repeats the row's number and so gives away which row was used.
    EXPECT_EQ(Choose(level).nailPolish, row);
    EXPECT_EQ(data.m_LevelData->m_LevelNumber, level);
    EXPECT_EQ(data.m_LevelData->m_IsDayComplete, ends_day);
    EXPECT_EQ(LocateDay(level).day, day);
  }
}

TEST_F(SaveData, EvenTheLastVipStaysUntilSheIsServed) {
  data.Initialize();
  // Choosing her once must not use her up; only SaveNumberVIPLevel does that.
  Choose(9);
  EXPECT_EQ(Choose(9).characterId, "f3");
  data.SaveNumberVIPLevel();
  EXPECT_EQ(data.VIPCustomerDiamondBonus(), 14) << "she pays what was shown, though the count has moved on";
  EXPECT_EQ(Settings.GetInt("GameVIPLevelNumber9"), 1);
  EXPECT_EQ(Choose(9).characterId, "f4");
}

TEST_F(SaveData, ConfiguredCellsReplaceTheRowsAndKeepTheirOrder) {
  data.m_CustomerCells = {{"tools", "7;29"}, {"eyeMakeup", "5"}};
  data.Initialize();
  // Tools from the table would be sorted, with 29 in front; configured ones stay as they were
  // written.
  EXPECT_THAT(Choose(1).m_Tools, ElementsAre(ToolType::Tool7_LipStick, ToolType::Tool29_FishPedicure));
  EXPECT_EQ(data.m_LevelData->eyeMakeup, 5);
}

/// A table of twelve levels whose first `rows` are left.
std::string FirstLevels(int rows) {
  std::string text = SmallTable();
  const std::size_t cut = text.find(fmt::format("\n{},", rows + 1));
  // Keeps the line feed before the first unwanted row and erases up to [END], so nine rows lose
  // everything from "10," on.
  return text.erase(cut + 1, text.find("[END]") - cut - 1);
}

std::string SealedWithAnotherKey(const std::string& text) {
  // Encipher takes no key and reads it from the environment, so the key is swapped for one call
  // and put back before the game has to open anything.
  setenv("SALON_TABLE_KEY", "somebody else's key", 1);
  std::string sealed = services::Encipher(text);
  setenv("SALON_TABLE_KEY", "the key of this test", 1);
  return sealed;
}

TEST_F(SaveData, ABadDownloadGivesWayToTheBuiltInTable) {
  const std::string sealed = services::Encipher(SmallTable());
  const std::string text = SmallTable();
  // `kept` tells whether the file survives. It stays when its seal cannot be opened, and it is
  // removed when it opens but its content is refused. The cut in row 7 leaves eleven characters of
  // that row, which make six cells.
  const struct {
    std::string bytes;
    const char* line;
    bool kept;
  } downloads[] = {
      // Cut short: the seal breaks, or a sealed text stops in a row or before a section.
      {sealed.substr(0, sealed.size() / 2), "Loading data from resources meta file\n", true},
      {services::Encipher(text.substr(0, text.find("\n7,") + 12)), "[LEVELS] row 7: 6 cells instead of 17", false},
      {services::Encipher(text.substr(0, text.find("[SKINS]"))), "[COMMENTS] row 1: Invalid or incomplete file", false},
      {services::Encipher(""), "[COMMENTS] row 1", false},
      // Garbled.
      {services::Encipher(Replaced(text, "0,Ada", "x,Ada")), "[NAMES] row 1", false},
      {services::Encipher(Replaced(text, "\n3,1,1,1", "\n3,1,\xff,1")), "[LEVELS] row 3: legWaxing", false},
      // Wrongly keyed: sealed with another key, or a section under a name that is not known.
      {SealedWithAnotherKey(text), "enciphered with another key", true},
      {services::Encipher(Replaced(text, "[INFLUENCERS]", "[INFLUENCER]")), "[INFLUENCERS] row 1: Invalid", false},
      {services::Encipher(Replaced(text, "[GIFT]", "[LEVELS]")), "[LEVELS] row 1: section repeated", false},
      // Out of range.
      {services::Encipher(Replaced(text, "5;29;3;23", "5;30;3;23")), "[LEVELS] row 1: tools", false},
      {services::Encipher(Replaced(text, "\n2,1,1,1,-,-,1", "\n3,1,1,1,-,-,1")),
       "[VIP LEVELS] row 2: there is no VIP 3", false},
      {services::Encipher(FirstLevels(9)), "[LEVELS] row 10: no level is left", false},
      {services::Encipher(Replaced(text, "7,Rug", "33,Rug")), "[UPGRADE ITEMS] row 1: there is no type 33", false},
  };
  Settings.SetInt("GameLevelNumber", 20);
  for (const auto& [bytes, line, kept] : downloads) {
    // Writes the file anew each time, since the case before may have removed it.
    Download(bytes);
    // Otherwise a line from an earlier case could satisfy this one.
    log.clear();
    data.Initialize();
    EXPECT_THAT(log, Contains(HasSubstr(line)));
    EXPECT_EQ(HasDownload(), kept);
    EXPECT_EQ(data.m_LevelsData.size(), kBuiltInLevels);
    // The small table's first item is a gift and the built-in one's is not, so a gift here would
    // come from the refused download.
    EXPECT_FALSE(MetaLoader.m_UpgradeMenuItemData.front()._isGift) << "a refused row was published";
    EXPECT_EQ(data.m_LevelNumber, 20);
  }
}

TEST_F(SaveData, TheRemoteNameCannotLeaveTheFolderAndRowsAreNotDoubled) {
  // With no download left, only the name set below decides what is found.
  std::filesystem::remove(Utils::GetPathForDownloadMeta());
  GameConst.AB_META_FILE_NAME = "../Files/metaData";
  data.Initialize();
  EXPECT_THAT(log, Contains("File ../Files/metaData Not Found!"));
  const std::size_t skins = MetaLoader.m_SkinsData.size();
  // The loader's lists outlive one call, so a second Initialize has to replace the rows instead of
  // adding to them.
  data.Initialize();
  EXPECT_EQ(MetaLoader.m_SkinsData.size(), skins);
}

TEST_F(SaveData, MoneyHasItsDefaultsAndLimits) {
  Settings.SetInt("GameLevelNumber", -4);
  data.Initialize();
  EXPECT_EQ(data.m_LevelNumber, 1);
  EXPECT_EQ(data.EarnedLevelCash(), 40);
  // Nothing is stored yet, so 1 left after paying 4 means that a new player starts with 5. Paying
  // 10 out of 1 then stops at 0.
  data.DeductDiamonds(4);
  EXPECT_EQ(Settings.GetInt("UserDiamondsKey"), 1);
  data.DeductDiamonds(10);
  EXPECT_EQ(data.Diamonds, 0);
  data.SaveCash(2'000'000'000);
  // The true sum of 4,000,000,000 does not fit into 32 bits and is capped.
  EXPECT_EQ(data.SaveCash(2'000'000'000), INT32_MAX);
}

TEST_F(SaveData, CustomerIdsChooseTones) {
  // Spaces and capitals do not matter. Numbers after "f" and "m" count from different starts: f3
  // gives tone 2, m1 gives 24.
  EXPECT_EQ(ChooseCustomer(" F3 "), 2);
  EXPECT_EQ(ChooseCustomer("m1"), 24);
  EXPECT_GE(ChooseCustomer("m7"), 23);
  // These ids name nobody, so a tone is drawn and only its range can be checked.
  for (const char* id : {"", " ", "-", "-1", "x2", "mm"}) EXPECT_LE(ChooseCustomer(id), 10) << id;
  // Only a tone that is not drawn can be foreseen.
  EXPECT_EQ(NamedCustomer(" F3 "), 2);
  EXPECT_EQ(NamedCustomer("m1"), 24);
  for (const char* id : {"m7", "f-1", "", "x2", "mm"}) EXPECT_EQ(NamedCustomer(id), std::nullopt) << id;
  EXPECT_EQ(ChooseVipCustomer("m2"), 5);
  EXPECT_EQ(ChooseVipCustomer("x2"), 2);
  // Reading the number stops at the point, so this is the same customer as "m2".
  EXPECT_EQ(NamedVipCustomer("m2.5"), 5);
  EXPECT_EQ(NamedVipCustomer("x2"), 2);
  EXPECT_EQ(NamedVipCustomer("f20"), std::nullopt);
}

TEST_F(SaveData, StoredTypesAreEncodedAsIntegersAndText) {
  Settings.SetInt("flag", 2);
  // The stored 2 does not count as true, and because the key exists the default is not used
  // either.
  EXPECT_FALSE(SettingsStore::GetBool("flag", true));
  // Too large for a 32-bit integer, so a value cut down on the way would not come back the same.
  SettingsStore::SetLong("long", -5'000'000'000);
  EXPECT_EQ(SettingsStore::GetLong("long"), -5'000'000'000);

  const LocalDateTime moment{2021, 3, 5, 14, 7, 9};
  SettingsStore::SetDate("date", moment);
  EXPECT_EQ(Settings.GetString("date"), "03/05/2021 14:07:09");
  EXPECT_EQ(SettingsStore::GetDate("date"), moment);
  // Text that is not a whole number yields the default, whereas a date that cannot be read is a
  // fault.
  EXPECT_EQ(SettingsStore::GetLong("date", 7), 7);
  EXPECT_THROW(SettingsStore::GetDate("long"), Fault);
  // The form is right, but February has no such day.
  EXPECT_THROW(SettingsStore::StringToDateTime("02/30/2021 14:07:09"), Fault);
}

}  // namespace
}  // namespace salon
