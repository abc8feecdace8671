#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/customer_texts.h"
#include "core/level_data.h"
#include "core/meta_rows.h"
#include "foundation/prelude.h"
#include "tools/care/face_fix_level.h"

namespace salon {

/// Owns the player's progress and the rows of the meta table, and chooses the level to play. Every change of progress
/// is written to the stored settings at once.
class GameDataController : public Component {
 public:
  /// The visit being played: a copy of its row, made anew by every level choice. Never null.
  std::shared_ptr<LevelData> m_LevelData = std::make_shared<LevelData>();
  /// The player's level, from 1. While a level is replayed it is that level's number.
  int m_LevelNumber = 1;
  int m_VIPLevelNumber = 0;
  int m_Cash = 0;
  int m_ShopLevel = 0;
  /// Rows of the table that the last level was chosen from.
  int TotalLevels = 0;
  /// Paid by a VIP on top of the level's reward.
  int VIPCustomerCashBonus = 0;
  int Diamonds = 0;
  /// Seconds.
  int EarnedAdsFreeTime = 0;
  bool WordGameUnlocked = false;
  bool WordGameSkipped = false;
  /// Customers since the walls last changed colour.
  int updateBGCounter = 0;

  std::vector<LevelData> m_LevelsData;
  std::vector<LevelData> m_VIPLevelsData;
  /// Ordered by level.
  std::vector<ToolUnlockData> m_toolsUnlockData;
  std::vector<CommentsModel> m_CommentsModel;
  std::vector<CharacterInfoModel> m_CharacterInfoModel;
  std::vector<ShopModel> m_ShopUpgrade;
  /// No section of the table fills it.
  std::vector<FaceFixLevel> m_FaceFixDataModel;
  std::vector<GiftData> m_GiftsData;
  std::vector<InfluncersData> m_InfluncersDatas;
  /// Cells, by column name, that replace those of every chosen row: the configuration's "customer". Steps given here
  /// are played as they stand.
  std::map<std::string, std::string> m_CustomerCells;

  /// Reads the meta table and the stored progress. Throws when not even the built-in table can be read.
  void Initialize();
  void LoadMetaData();

  // Choosing the level.

  /// Takes the level picked in the level list if there is one, else the stored one.
  int LoadNumberLevel();
  /// The ordinal of the VIP who arrives before the stored level.
  int LoadNumberVIPLevel();
  void LoadLevelData();
  void LoadVIPLevelData();
  /// Levels made up by `GameLevelGenerator`, in place of rows.
  static LevelData GenerateLevel();
  LevelData GenerateVIPLevel() const;
  /// Whether a VIP who has not been served yet arrives before the stored level, or before that level.
  bool IsNextLevelVIP() const;
  bool IsVIPLevelBefore(int levelNumber) const;
  /// The customer whom that level names, as `LoadLevelData` would give it, and the VIP who comes before it, as
  /// `LoadVIPLevelData` would; empty when the configuration's is wrong.
  std::string CharacterIdOf(int levelNumber) const;
  std::string VipCharacterIdBefore(int levelNumber) const;
  /// The types in the order they are played, less those that no level may ask for. Reorders the current level's wished
  /// skins to match.
  std::vector<ToolType> SortTools(const std::vector<ToolType>& toolTypes);
  /// The level's place in its day counted from 1, but 0 for the day's last level.
  static int GetLevelsCompletedForDay(int levelNumber);

  // Progress.

  /// The first level that has not been finished, whatever is being replayed.
  static int StoredLevelNumber();
  void SaveNumberLevel(int level);
  /// Marks the VIP of the stored level as served.
  void SaveNumberVIPLevel();
  void SaveNumberVIPLevel(int levelNumber);
  int ReturnLevelVar() const { return m_LevelNumber; }
  bool CanShowGiftPack() const;
  /// 1 would let the hub ask for a rating; it never does.
  int CanShowRatings() const { return 0; }

  // Money.

  void LoadCurrency();
  int LoadCash();
  /// Adds `cash` (a negative amount spends, unchecked) and returns the new total.
  int SaveCash(int cash);
  void LoadDiamonds();
  void AddDiamonds(int amount);
  void DeductDiamonds(int amount);
  /// The diamonds that the VIP being served pays.
  int VIPCustomerDiamondBonus() const;
  int LoadShopLevel();
  void SaveShopLevel(int shopLevel);
  /// The tips gathered during the current day.
  int DayCompleteTipCash() const;
  void SetDayCompleteTipCash(int cash);
  /// What the last level paid before the hearts factor.
  int EarnedLevelCash() const;
  void SetEarnedLevelCash(int cash);

  // Other stored values.

  void LoadAdsFreeTime();
  void SetAdsFreeTime(int seconds);
  void LoadWordGamePrefs();
  void SaveWordGameUnlocked(bool value);
  void SaveWordGameSkipped(bool value);
  void SetToolSkin(int id);

  // Tables.

  const LevelData& GetVipLevelData(int index) const { return m_VIPLevelsData.at(index); }
  int TotalVipLevels() const { return static_cast<int>(m_VIPLevelsData.size()); }
  int GetFaceFixLevelIndex() const { return m_LevelData->faceIndexes; }
  /// Counts a customer; true when, after a few of them, the walls should change colour.
  bool UpdateEnvBG();
  /// Appends an unlock ten levels after the last one, which first moves to `lastUnlockAt` unless that is -1.
  void AddSkinToToolsUnlock(ToolType type, int lastUnlockAt);
  std::string GetNameForTool(ToolType tool) const;

 private:
  /// Makes a copy of `row` the current level.
  void Choose(const LevelData& row);
  /// Levels beyond the table repeat it after the introduction.
  int RowOf(int levelNumber) const;
  /// With the configuration's cells.
  std::string CharacterIdOf(LevelData row) const;
};

}  // namespace salon
