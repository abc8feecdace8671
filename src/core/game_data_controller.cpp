/*
 * Turns the meta table and the stored settings into the level to play, and writes progress back as
 * it changes. `LoadLevelData` uses the number that `LoadNumberLevel` has set, while
 * `LoadVIPLevelData` looks up its own; both hand a row to `Choose`, which copies it, sorts its
 * steps and applies the configuration's cells. Two level numbers run side by side: `m_LevelNumber`
 * may be that of a replayed level, whereas `StoredLevelNumber` is the real progress. The VIP's
 * lookup and the mark that she was served follow the stored one.
 */
#include "core/game_data_controller.h"

#include <limits>

#include "core/cell_parsers.h"
#include "core/day_calendar.h"
#include "core/game_const.h"
#include "core/game_level_generator.h"
#include "core/game_manager.h"
#include "core/level_columns.h"
#include "core/meta_loader.h"
#include "core/settings_store.h"

namespace salon {
namespace {

// These names are the keys of players' saved values; changing one makes the game start again from
// that value's fallback.
constexpr char kCashKey[] = "Cash";
constexpr char kDiamondsKey[] = "UserDiamondsKey";
constexpr char kShopLevelKey[] = "ShopLevelKey";
constexpr char kEarnedCashKey[] = "EarnedLevelCash";
constexpr char kTipsKey[] = "DayCompleteTipCash";
constexpr char kAdsFreeKey[] = "EarnedAdsFreeTime";
constexpr char kWordGameUnlockedKey[] = "WordGameUnlocked";
constexpr char kWordGameSkippedKey[] = "WordGameSkipped";

constexpr int kFirstDiamonds = 5;
// Stands in for the last level's pay until a level has stored one.
constexpr int kFirstEarnedCash = 40;
/// Far beyond any real progress, and low enough that no sum or product of rewards overflows.
constexpr int kLargestStoredNumber = 10'000'000;

/// The order in which a visit's steps are played: feet, nails, grooming, then make-up and jewellery.
constexpr std::array kToolOrder{
    ToolType::Tool29_FishPedicure,      ToolType::Tool20_Scrubber,         ToolType::Tool19_LegWaxing,
    ToolType::Tool13_DisinfectantSpray, ToolType::Tool28_Tweezer,          ToolType::Tool25_NailBuff,
    ToolType::Tool27_NailCleaner,       ToolType::Tool21_NailCutter,       ToolType::Tool22_NailFiler,
    ToolType::Tool23_NailPolish,        ToolType::Tool24_NailStencil,      ToolType::Tool0_Trimmer,
    ToolType::Tool12_HairTweezer,       ToolType::Tool11_EarWaxing,        ToolType::Tool4_WaxStrip,
    ToolType::Tool5_BlackHeadsTweezer,  ToolType::Tool17_EyeMakeupRemovar, ToolType::Tool18_EyelashLifting,
    ToolType::Tool1_EyeMakeup,          ToolType::Tool10_PiercingStudio,   ToolType::Tool15_EyeMakeupSplit,
    ToolType::Tool16_EyeStencil,        ToolType::Tool2_EyeLiner,          ToolType::Tool14_BeadsPlacer,
};

/// A stored count that is used in arithmetic or as an index, whatever a damaged file holds.
int StoredCount(const char* key, int fallback, int least = 0) {
  // The corrected value is written back, so the warning comes once and later readers of the same
  // key agree. A stored level of 0, read with `least` 1, becomes 1 in the settings too.
  const int stored = SettingsStore::GetInt(key, fallback);
  const int count = std::clamp(stored, least, kLargestStoredNumber);
  if (count != stored) {
    LogWarning("The setting \"{}\" is out of range at {}; it is now {}", key, stored, count);
    SettingsStore::SetInt(key, count);
  }
  return count;
}

// Adds in 64 bits and then clamps, because a signed `int` overflow would be undefined behaviour.
// The largest `int` plus 1 stays the largest `int`.
int SaturatedSum(int a, int b) {
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Each level has its own mark: the VIP before level 12 is recorded under "GameVIPLevelNumber12".
std::string VipServedKey(int level) { return fmt::format("GameVIPLevelNumber{}", level); }
std::string VipServedKey() { return VipServedKey(GameDataController::StoredLevelNumber()); }

}  // namespace

void GameDataController::Initialize() {
  LoadMetaData();
  LoadNumberLevel();
  LoadCurrency();
  LoadAdsFreeTime();
  LoadWordGamePrefs();
}

void GameDataController::LoadMetaData() {
  MetaTables tables = MetaLoader.LoadData();
  // Must come before the moves below, which empty the tables.
  GameConst.LevelsCountForDayCompleteList = tables.DayLengths();
  m_CommentsModel = std::move(tables.comments);
  m_CharacterInfoModel = std::move(tables.names);
  m_ShopUpgrade = std::move(tables.shopUpgrades);
  m_LevelsData = std::move(tables.levels);
  m_VIPLevelsData = std::move(tables.vipLevels);
  m_GiftsData = std::move(tables.gifts);
  m_InfluncersDatas = std::move(tables.influencers);
  m_toolsUnlockData = std::move(tables.toolUnlocks);
  // Unlocks at the same level keep the table's order. `AddSkinToToolsUnlock` counts on the last
  // row being the latest unlock.
  std::ranges::stable_sort(m_toolsUnlockData, {}, &ToolUnlockData::unlockAtLevel);
}

int GameDataController::LoadNumberLevel() {
  // The exchange clears the request as it reads it, so a replay choice holds for one call; the
  // next call returns to the stored level.
  m_LevelNumber = std::exchange(GameConst.DoChangeLevel, false) ? GameConst.ReplayLevelNumber : StoredLevelNumber();
  return m_LevelNumber;
}

int GameDataController::LoadNumberVIPLevel() {
  // Looks for the row whose arrival level is the stored level. Without one, the previous ordinal
  // stays as it was.
  const auto row = std::ranges::find(m_VIPLevelsData, StoredLevelNumber(), &LevelData::VIPLevelIncoming);
  if (row != m_VIPLevelsData.end()) m_VIPLevelNumber = row->m_LevelNumber;
  return m_VIPLevelNumber;
}

int GameDataController::RowOf(int levelNumber) const {
  const int rows = static_cast<int>(m_LevelsData.size());
  const int row = std::max(levelNumber, 1) - 1;
  // Needs more rows than introduction levels, or the remainder has no valid divisor. With 50 rows,
  // 10 of them introduction, level 51 has row 50 and gives 10 + 40 % 40 = 10, the first row after
  // the introduction.
  return row < rows ? row : kIntroductionLevels + (row - kIntroductionLevels) % (rows - kIntroductionLevels);
}

void GameDataController::LoadLevelData() {
  TotalLevels = static_cast<int>(m_LevelsData.size());
  LevelData level = m_LevelsData.at(RowOf(m_LevelNumber));
  // A repeated row carries the number of its first use, so the number and the day's end are set
  // from the level really played.
  level.m_LevelNumber = m_LevelNumber;
  level.m_IsDayComplete = LocateDay(m_LevelNumber).IsLastOfDay();
  Choose(level);
}

void GameDataController::LoadVIPLevelData() {
  TotalLevels = TotalVipLevels();
  // An ordinal of 0, before any VIP was found, takes the first row; one beyond the table throws.
  Choose(m_VIPLevelsData.at(std::max(LoadNumberVIPLevel(), 1) - 1));
}

void GameDataController::Choose(const LevelData& row) {
  // Must come before the sorting, since `SortTools` reads and rewrites the skins of the current
  // level. A new object is made, so whoever still holds the previous visit keeps it unchanged.
  m_LevelData = std::make_shared<LevelData>(row);
  m_LevelData->m_Tools = SortTools(row.m_Tools);
  if (m_CustomerCells.empty()) return;
  try {
    // The cells are applied to a second copy, so a parse error halfway leaves the sorted row
    // whole. They come after the sorting, which is why steps given there keep their own order.
    LevelData changed = *m_LevelData;
    OverrideLevelCells(changed, m_CustomerCells);
    *m_LevelData = std::move(changed);
  } catch (const cells::ParseError& error) {
    throw Fault(fmt::format("the configuration's \"customer\" is wrong: {}", error.what()));
  }
}

std::string GameDataController::CharacterIdOf(int levelNumber) const {
  return CharacterIdOf(m_LevelsData.at(RowOf(levelNumber)));
}

std::string GameDataController::VipCharacterIdBefore(int levelNumber) const {
  const auto row = std::ranges::find(m_VIPLevelsData, levelNumber, &LevelData::VIPLevelIncoming);
  // Finds the ordinal as `LoadNumberVIPLevel` does, but without storing it. Past the table the
  // answer is an empty id, not an exception.
  const int ordinal = std::max(row != m_VIPLevelsData.end() ? row->m_LevelNumber : m_VIPLevelNumber, 1);
  return ordinal <= std::ssize(m_VIPLevelsData) ? CharacterIdOf(m_VIPLevelsData[ordinal - 1]) : std::string{};
}

// Takes the row by value because the cells are written into it; the table itself must stay as
// loaded.
std::string GameDataController::CharacterIdOf(LevelData level) const {
  if (m_CustomerCells.empty()) return level.characterId;
  try {
    OverrideLevelCells(level, m_CustomerCells);
  } catch (const cells::ParseError&) {
    return {};  // Loading the level reports it.
  }
  return level.characterId;
}

bool GameDataController::IsNextLevelVIP() const { return IsVIPLevelBefore(StoredLevelNumber()); }

bool GameDataController::IsVIPLevelBefore(int levelNumber) const {
  const auto row = std::ranges::find(m_VIPLevelsData, levelNumber, &LevelData::VIPLevelIncoming);
  // The row says that a VIP belongs here, the setting whether she has already been served; a
  // setting that was never written counts as 0.
  return row != m_VIPLevelsData.end() && SettingsStore::GetInt(VipServedKey(levelNumber)) == 0;
}

// Walks the fixed order and picks the types that the level has, moving each skin along with its
// tool. Eye liner and trimmer with skins 4 and 2 become trimmer and eye liner with 2 and 4. A type
// listed twice is kept once, with its first skin. Call it once for each level: a second call with
// the unsorted list would pair it with skins already moved.
std::vector<ToolType> GameDataController::SortTools(const std::vector<ToolType>& toolTypes) {
  const std::vector<int>& skins = m_LevelData->m_RequiredToolSkins;
  std::vector<ToolType> sorted_tools;
  std::vector<int> sorted_skins;
  for (const ToolType type : kToolOrder) {
    const std::size_t index = std::ranges::find(toolTypes, type) - toolTypes.begin();
    if (index == toolTypes.size()) continue;
    sorted_tools.push_back(type);
    // The skin list may be shorter than the tool list; tools beyond its end get 0.
    sorted_skins.push_back(index < skins.size() ? skins[index] : 0);
  }
  m_LevelData->m_RequiredToolSkins = std::move(sorted_skins);
  return sorted_tools;
}

int GameDataController::GetLevelsCompletedForDay(int levelNumber) {
  const DayPosition position = LocateDay(levelNumber);
  // In a day of five levels the third has two served before it and gives 3, while the fifth gives
  // 0.
  return position.IsLastOfDay() ? 0 : position.served + 1;
}

int GameDataController::StoredLevelNumber() { return StoredCount(GameConst.GAME_LEVEL_NUMBER, 1, 1); }

void GameDataController::SaveNumberLevel(int level) {
  m_LevelNumber = level;
  SettingsStore::SetInt(GameConst.GAME_LEVEL_NUMBER, level);
}

void GameDataController::SaveNumberVIPLevel() { SaveNumberVIPLevel(m_VIPLevelNumber + 1); }

void GameDataController::SaveNumberVIPLevel(int levelNumber) {
  m_VIPLevelNumber = levelNumber;
  // The key comes from the stored level, so this must run before `SaveNumberLevel` moves that on;
  // afterwards the mark would land on the following level.
  SettingsStore::SetInt(VipServedKey(), 1);
}

bool GameDataController::CanShowGiftPack() const {
  // The level counts from 1 and the index from 0, so level 5 reads the row of level 6. From the
  // table's last level on there is no such row and the answer is false.
  return m_LevelNumber < std::ssize(m_LevelsData) && m_LevelsData[m_LevelNumber].m_GiftPack == 1;
}

void GameDataController::LoadCurrency() {
  LoadDiamonds();
  LoadCash();
}

// Read without the limits of `StoredCount`, so the balance may be negative; `SaveCash` guards its
// sum by saturating.
int GameDataController::LoadCash() { return m_Cash = SettingsStore::GetInt(kCashKey); }

LevelData GameDataController::GenerateLevel() { return GameLevelGenerator::GenerateLevel(); }

LevelData GameDataController::GenerateVIPLevel() const {
  // Besides returning a level, this sets the global gender flag. The ordinal is used as it stands,
  // so load it first.
  GameConst.IsMaleCharacter = GameManager::Instance()->IsMaleVipLevel();
  return GameLevelGenerator::GenerateVIPLevel(m_VIPLevelNumber);
}

int GameDataController::SaveCash(int cash) {
  m_Cash = SaturatedSum(m_Cash, cash);
  SettingsStore::SetInt(kCashKey, m_Cash);
  return m_Cash;
}

void GameDataController::LoadDiamonds() { Diamonds = SettingsStore::GetInt(kDiamondsKey, kFirstDiamonds); }

void GameDataController::AddDiamonds(int amount) {
  Diamonds = SaturatedSum(Diamonds, amount);
  SettingsStore::SetInt(kDiamondsKey, Diamonds);
}

void GameDataController::DeductDiamonds(int amount) {
  // Spending more than there is ends at zero: 5 less 8 gives 0, not -3.
  Diamonds = std::max(0, SaturatedSum(Diamonds, -amount));
  SettingsStore::SetInt(kDiamondsKey, Diamonds);
}

int GameDataController::VIPCustomerDiamondBonus() const {
  // Her row keeps its number, whereas m_VIPLevelNumber has moved on by the time she pays.
  const auto& rewards = GameConst.VIPDiamondRewards;
  // VIP 3 gets index 2, which pays 16; VIP 20 is clamped to 9 and gets the last entry, 31. A
  // number below 1 pays as the first.
  return rewards[std::clamp<std::ptrdiff_t>(m_LevelData->m_LevelNumber, 1, std::ssize(rewards)) - 1];
}

int GameDataController::LoadShopLevel() { return m_ShopLevel = StoredCount(kShopLevelKey, 0); }

void GameDataController::SaveShopLevel(int shopLevel) {
  m_ShopLevel = shopLevel;
  SettingsStore::SetInt(kShopLevelKey, shopLevel);
}

int GameDataController::DayCompleteTipCash() const { return StoredCount(kTipsKey, 0); }
void GameDataController::SetDayCompleteTipCash(int cash) { SettingsStore::SetInt(kTipsKey, cash); }

int GameDataController::EarnedLevelCash() const { return StoredCount(kEarnedCashKey, kFirstEarnedCash); }
void GameDataController::SetEarnedLevelCash(int cash) { SettingsStore::SetInt(kEarnedCashKey, cash); }

void GameDataController::LoadAdsFreeTime() { EarnedAdsFreeTime = SettingsStore::GetInt(kAdsFreeKey); }

void GameDataController::SetAdsFreeTime(int seconds) {
  EarnedAdsFreeTime = std::max(seconds, 0);
  SettingsStore::SetInt(kAdsFreeKey, EarnedAdsFreeTime);
}

void GameDataController::LoadWordGamePrefs() {
  // The member's present value is the fallback, so a missing setting changes nothing.
  WordGameUnlocked = SettingsStore::GetBool(kWordGameUnlockedKey, WordGameUnlocked);
  WordGameSkipped = SettingsStore::GetBool(kWordGameSkippedKey, WordGameSkipped);
}

void GameDataController::SaveWordGameUnlocked(bool value) {
  WordGameUnlocked = value;
  SettingsStore::SetBool(kWordGameUnlockedKey, value);
}

void GameDataController::SaveWordGameSkipped(bool value) {
  WordGameSkipped = value;
  SettingsStore::SetBool(kWordGameSkippedKey, value);
}

void GameDataController::SetToolSkin(int id) { SettingsStore::SetInt("ToolSkin", id); }

bool GameDataController::UpdateEnvBG() {
  ++updateBGCounter;
  // No draw is below 3, so the first three customers never change the walls. After that the chance
  // grows with the count: at the fifth customer a draw of 4 does it, but a draw of 5 does not.
  if (Random.Int(3, 7) >= updateBGCounter) return false;
  updateBGCounter = 0;
  return true;
}

void GameDataController::AddSkinToToolsUnlock(ToolType type, int lastUnlockAt) {
  constexpr int kLevelsBetweenSkins = 10;
  // Throws when the table is empty. The reference points into the vector, so don't use it after
  // the `push_back`, which may move the rows.
  int& last_level = m_toolsUnlockData.at(m_toolsUnlockData.size() - 1).unlockAtLevel;
  if (lastUnlockAt != -1) last_level = lastUnlockAt;
  SettingsStore::SetInt(GameConst.SKIN_LAST_UNLOCKED_AT, last_level);
  // With the last unlock at 40, passing 45 moves it to 45 and puts the new one at 55; passing -1
  // puts it at 50. What is stored is the earlier row's level, not the new one's.
  m_toolsUnlockData.push_back({0, GetNameForTool(type), last_level + kLevelsBetweenSkins, type});
}

std::string GameDataController::GetNameForTool(ToolType tool) const {
  const auto row = std::ranges::find(m_toolsUnlockData, tool, &ToolUnlockData::toolType);
  if (row != m_toolsUnlockData.end()) return row->toolName;
  // The trimmer has a name even without a row in the table; other tools without a row get an empty
  // one.
  return tool == ToolType::Tool0_Trimmer ? "TRIMMERS" : "";
}

}  // namespace salon
