#include "core/stored_keys.h"

#include <algorithm>
#include <array>

namespace salon {

bool IsGameKey(std::string_view key) {
  // The keys with an underscore need no listing: no title may have one.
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
                                    "getChararcter"};
  return key.find('_') != std::string_view::npos || key.starts_with("ToolSkin") || key.starts_with("ToolType") ||
         key.starts_with("GameVIPLevelNumber") || std::ranges::count(kKeys, key) > 0;
}

}  // namespace salon
