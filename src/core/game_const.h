#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/prelude.h"
#include "gameplay/tool_type.h"

namespace salon {

class CharacterControls;

/// The game's constants, tuning switches and the few run-time values that everybody reads. Reach it as `GameConst`.
struct GameConstants {
  // Tables.

  /// Diamonds paid for VIP number 1, 2, ...; later VIPs pay the last entry.
  static constexpr std::array VIPDiamondRewards{12, 14, 16, 18, 21, 24, 26, 28, 31};
  /// Tone index by the number in a customer id such as "f3" or "m1".
  static constexpr std::array femaleCharactersIndexes{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  static constexpr std::array maleCharactersIndexes{23, 24, 25, 26, 27, 28};
  static constexpr std::array vip_femaleCharacterIndex{0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  static constexpr std::array vip_maleCharacterIndex{1, 3, 5, 7, 8};
  /// Scale of a large, a medium and a small bead.
  static constexpr std::array beadSizes{0.5f, 0.37f, 0.28f};

  static const std::array<std::string_view, 9> VIPRequestsText;
  static const std::array<std::string_view, 11> VIPAccept;
  static const std::array<std::string_view, 11> VIPReject;
  static const std::array<std::string_view, 7> keywordsStartText;

  /// The label of the button that accepts a VIP who came for this treatment.
  static std::string VIPAcceptText(ToolType toolType);

  // Constants.

  static constexpr float g_kToolToTapGap = 0.4f;
  static constexpr int UpgradesBeforeAd = 1;
  static constexpr int EyelinerInitialIndex = 16;
  /// Seconds between the customer's random remarks.
  static constexpr int EmoticonsRandomTimeMin = 3;
  static constexpr int EmoticonsRandomTimeMax = 6;
  /// Size of the ring of customer photos.
  static constexpr int MaxPics = 16;
  static constexpr int RewardBonus = 1;
  /// Seconds before a screen that offers a video shows its skip button.
  static constexpr float Skip_Wait_Timer = 3.0f;
  /// Seconds a customer takes to get up before she walks.
  static constexpr float WAIT_BEFORE_CHARACTER_MOVE_IN = 1.5f;

  // Blend shapes of the customer's face.

  static constexpr const char* BlinkKey = "Blink";
  static constexpr const char* EyeOpenKey = "Eye_Open";
  static constexpr const char* EyeBrowUpKey = "Eb_Up";
  static constexpr const char* EyeBrowDownKey = "Eb_Down";
  static constexpr const char* SmileKey = "Smile";
  static constexpr const char* LaughKey = "Laugh";
  static constexpr const char* PoutKey = "Pout";
  static constexpr const char* SadKey = "Sad";
  static constexpr const char* DisgustKey = "Disgust";
  static constexpr const char* JawOpenKey = "Jaw_Open";

  // Stored keys that more than one class uses.

  static constexpr const char* GDPR_USER_CONSENT = "GDPR_HasUserConsented";
  static constexpr const char* GDPR_ANALYTICS = "GDPR_AnalyticsOn";
  static constexpr const char* GDPR_ADVERT = "GDPR_AdvertOn";
  static constexpr const char* GDPR_LOADGAME = "GDPR_NEXT";
  static constexpr const char* GAME_LEVEL_NUMBER = "GameLevelNumber";
  static constexpr const char* SKIN_LAST_UNLOCKED_AT = "skin_last_unlocked_at";
  static constexpr const char* SKIN_CURRENT_UNLOCKING_TOOL = "skin_current_unlocking_tool";
  static constexpr const char* SKIN_CURRENT_UNLOCKING_INDEX = "skin_current_unlocking_index";
  /// Followed by a tool index.
  static constexpr const char* UNLOCKED_TOOL = "UnlockedTool_";
  static constexpr const char* IDLE_POSE = "IdlePose";
  /// Followed by an influencer id.
  static constexpr const char* m_UnlockInfluncerPref = "InfluncerUnlocked_";

  // Set from the remote configuration at start-up.

  std::string AB_EXPERIMENT_GROUP;
  std::string AB_META_FILE_NAME;
  /// Seconds without an interstitial after a rewarded video, and after another interstitial (-1: none at all).
  float RVInterstitialAdDelay = 15.0f;
  float InterstitialAdDelay = 15.0f;
  int MinLevelToShowAd = 2;
  /// 1 switches the piercing marker's step off.
  int DisablePointer = 0;
  float skipWaitTime = 3.0f;
  bool upgradesRvEnabled = true;
  bool InstaFiltersEnabled = true;
  bool SkinUnlockEnabled = false;
  bool IntersEnabledOnGameInit = false;
  bool EnableIntersBetweenTools = true;
  bool BannerAdsEnabledOnAndroid = true;
  bool BannerAdsEnabledOnIOS = true;

  // Switches of the build and of the debug tools.

  /// The built-in table to fall back on when the remotely chosen one cannot be read.
  std::string MetaFileName = "metaData";
  /// VIPs also pay diamonds.
  bool IsDiamondUpgradesMetaFile = false;
  bool DiyMakeUpEnabled = false;
  bool Skip_Unlock_Tool_Ads = false;
  bool IsWordEnabled = false;
  int WordGameUnlockLevel = -1;
  /// World units a tool moves per dragged pixel.
  float toolSensitivityFactor = 0.003f;
  float finalCamOrthoSize = 3.0f;

  // Run-time state.

  /// Customers in each day of the level table. Ask core/day_calendar.h rather than walking it.
  std::vector<int> LevelsCountForDayCompleteList;
  /// The customer in play, and the root of her object.
  Ref<CharacterControls> CurrentCharacter;
  Ref<Node> CurrentCharacterTransform;
  /// Her index in the list of tones, and the model number that ends her template's name.
  int m_PickAvatar = 0;
  int m_PickAvatarType = 0;
  int SelectedCharacterRef = 0;
  bool IsMaleCharacter = false;
  /// Index of the running step.
  int CurrentToolSkinCount = 0;
  /// Set by the level list: the next level chosen is `ReplayLevelNumber` instead of the stored one.
  bool DoChangeLevel = false;
  int ReplayLevelNumber = -1;
  bool IsAccessoryPhoto = false;
  bool CrossPromotionActiveState = true;
};

inline RunGlobal<GameConstants> GameConst;

}  // namespace salon
