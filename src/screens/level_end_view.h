#pragma once

#include <string>
#include <vector>

#include "character/customer_texts.h"
#include "core/meta_rows.h"
#include "foundation/base_ui_screen.h"
#include "screens/level_end_refs.h"

namespace salon {

class CharacterControls;

/// The screen that follows a customer's last step: she poses, her feet are photographed, her satisfaction is shown and
/// the reward is offered. It also sees her out. Its bodies are in level_end_view*.cpp, a file for each heading below.
class LevelEndView : public BaseUIScreen {
 public:
  LevelEndRefs refs;
  Event<> OnCollectButtonClickEvent;
  Event<> OnAdsButtonClickEvent;
  /// The player has chosen her reward, which is in `m_LevelCashReward`, and the level is stored as done.
  Event<> OnDoneButtonClickEvent;

  /// The level flow writes these before `Display`.
  float m_LevelProgress = 0;
  int m_DayNumber = 1;
  /// The level of the next gift pack, or -1 when none is near.
  int m_GiftUnlockLevel = -1;
  int m_LevelCashReward = 0;
  int m_VIPBonusCashReward = 0;
  ToolUnlockData m_ToolUnlockData;

  std::vector<std::string> m_Names;
  std::vector<CharacterInfoModel> m_CharacterNames;
  Comments m_Comments;
  /// From her first step towards the door until she is gone.
  bool characterMovedOut = false;

  // The screen.

  void OnCreate() override;
  void Display() override;
  void Hide() override;
  void SetCommentsData(const std::vector<CommentsModel>& commentsModels);
  void AddCommentsData(const CommentsModel& comment);
  void SetCharacterInfoData(std::vector<CharacterInfoModel> names) { m_CharacterNames = std::move(names); }
  void AddCharacterInfoData(const CharacterInfoModel& name);
  /// A short ending without photo and meter, which goes straight to the reward.
  Routine VIPLevelEndScreen();
  void ShowVIPBonusCash();
  /// Lets a button call for attention every two seconds.
  void TweenButton(Ref<Node> button);

  // The photo and the meter.

  void ShowFlash();
  /// Starts the satisfaction meter, and returns the seconds after which the reward may follow.
  float SatisfactionTransition();

  // The reward.

  Routine HandleEarnedBonusView();
  void OnDoneButtonClicked();
  void AnimateCoins(Ref<Node> origin, int amount);
  void UpdateLevelRewards();
  void AnimateLevelRewardsBar();

  // The exit.

  /// Takes the stage away and seats the customer in the work chair again.
  void ThingsBackToParlor();
  /// She stands up and leaves. With `initialNextLevelFlow` the next customer is loaded meanwhile.
  bool MoveCharacterOut(bool initialNextLevelFlow);
  /// Clears the screen and calls `GameManager::RestartGame`.
  Routine RestartGame(float delay);
  /// Calls `GameManager::RestartGameVIPCustomerSkipped` after a moment.
  Routine RestartGameVIPCustomerSkipped();

 private:
  Routine LevelEndScreen();
  void HideRewardWidgets();
  void UpdateView();
  void UpdateComments();
  void ShowConfetti();

  Routine Flash();
  Routine SetFeetViewAndCapture();
  void ShowSatisfaction(float share);
  void BurstCashFromEmoji(int banknotes);
  void PinEmoji();

  void BindRewardButtons();
  void ShowCashAmounts();
  Routine HandleToolUnlockView();
  void CloseOffer(int cash);
  void OfferVideo(const std::string& placement, void (LevelEndView::*on_reward)());
  void OnSevenfoldEarned();
  void OnMaximumEarned();

  void TakeCurrentCustomer();
  Routine WalkOut(bool initialNextLevelFlow);

  Ref<Node> characterGO;
  Ref<CharacterControls> character_;
  Ref<Animator> characterAnimator;

  Vec3 _frameDefaultPos{0};
  Vec3 _frameDefaultRot{0};
  Tween _feetIdleSequence;
  Ref<Node> _instantiatedEmoji;
  RoutineHandle ToolUnlockViewRoutine;

  /// What the customer's work earned, and the most that it could have.
  int levelReward = 0;
  int maxEarnableReward = 0;
  /// From the opening of the reward panel until the player has chosen, so that only her first choice counts.
  bool offer_is_open_ = false;
};

}  // namespace salon
