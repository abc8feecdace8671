#pragma once

#include <vector>

#include "character/customer_texts.h"
#include "core/meta_rows.h"
#include "foundation/base_ui_screen.h"

namespace engine {
class Image;
}

namespace salon {

/// The widgets of the level-end screen.
struct LevelEndRefs {
  /// The customer before and after her visit.
  Ref<Image> initialImage;
  Ref<Image> finalImage;
};

/// The screen that follows a customer's last step, and her walk out of the salon.
class LevelEndView : public BaseUIScreen {
 public:
  LevelEndRefs refs;
  Event<> OnCollectButtonClickEvent;
  /// The player has chosen her reward, which is in `m_LevelCashReward`, and the level is stored as done.
  Event<> OnDoneButtonClickEvent;

  // Written by the level flow before `Display`.
  float m_LevelProgress = 0;
  int m_DayNumber = 1;
  /// The level of the next gift pack, or -1 when none is near.
  int m_GiftUnlockLevel = -1;
  int m_LevelCashReward = 0;
  int m_VIPBonusCashReward = 0;
  ToolUnlockData m_ToolUnlockData;
  std::vector<CharacterInfoModel> m_CharacterNames;

  void SetCommentsData(const std::vector<CommentsModel>& commentsModels);
  /// Takes the stage away and seats the customer in the work chair again.
  void ThingsBackToParlor();
  /// She stands up and leaves. With `initialNextLevelFlow` the next customer is loaded meanwhile.
  bool MoveCharacterOut(bool initialNextLevelFlow);
  /// Clears the screen and calls `GameManager::RestartGame`.
  Routine RestartGame(float delay);
  /// Calls `GameManager::RestartGameVIPCustomerSkipped` after a moment.
  Routine RestartGameVIPCustomerSkipped();
};

}  // namespace salon
