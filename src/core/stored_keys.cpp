/*
 * Tells whether a settings key is reserved, by three tests: an underscore anywhere, a known
 * prefix, or an exact match in a list.
 */
#include "core/stored_keys.h"

#include <algorithm>
#include <array>

namespace salon {

bool IsGameKey(std::string_view key) {
  // Any name with an underscore counts, so those keys need no listing.
  static constexpr std::array kKeys{"AccessPref",         "Cash",
                                    "CurrentLevelForAds", "DayCompleteTipCash",
                                    "EarnedAdsFreeTime",  "EarnedLevelCash",
                                    "GameLevelNumber",    "Haptics",
                                    "IdlePose",           "IsFirstTimeAd",
                                    "KeyUserGroup",       "LanguageFileVersion",
                                    "LegWaxTutorial",     "MetaDataVersion",
                                    "RatingMenu",         "Screenshot",
                                    "ShopLevelKey",       "UpgradeTutorial",
                                    "UserDiamondsKey",    "WordGameSkipped",
                                    "WordGameUnlocked",   "dayPlayed",
                                    "getChararcter",      "FaceMaskTutorial",
                                    "LipBotoxTutorial",   "LevelZeroEventSent"};
  // Matching is case-sensitive: "Cash" is reserved, "cash" is not. The prefixes cover whole
  // families, so "ToolSkin3" counts without being listed. A new key of the game that has neither
  // an underscore nor one of these prefixes must be added to kKeys, or this function will report
  // it as free.
  return key.find('_') != std::string_view::npos || key.starts_with("ToolSkin") || key.starts_with("ToolType") ||
         key.starts_with("ToolUnlocked") || key.starts_with("FirstTime") || key.starts_with("GameVIPLevelNumber") ||
         std::ranges::count(kKeys, key) > 0;
}

}  // namespace salon
