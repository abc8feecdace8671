#pragma once

#include <memory>
#include <string>
#include <vector>

#include "character/customer_texts.h"
#include "core/meta_rows.h"
#include "foundation/base_ui_screen.h"
#include "screens/main_menu_refs.h"

namespace salon {

class CameraController;
class ChairSpinner;
class CustomerIdleLoops;
class SettingsView;

/// What the salon gains with each shop level.
struct EnviornmentUnlocks {
  /// The work chair of each level; later levels keep the last one.
  std::vector<Ref<Node>> Chairs;
  /// One more appears with each level.
  std::vector<Ref<Node>> Objects;
};

enum class ToolMenuState { Tools, ToolSkins };

/// The hub: the screen between two customers, and the choreography of the salon behind it. It decides little: its
/// buttons raise events for the `GameManager`. The component sits outside its root and keeps working while hidden.
/// Its bodies are in main_menu_view*.cpp, a file for each heading below.
class MainMenuView : public BaseUIScreen {
 public:
  MainMenuRefs Refs;
  Ref<SettingsView> m_SettingsView;
  Ref<ChairSpinner> m_ChairSpinner;
  Ref<CustomerIdleLoops> m_IdleLoops;
  SpeechBubbleText m_SpeechBubbleStrings;
  std::shared_ptr<Material> m_LightEffectMaterial;
  EnviornmentUnlocks m_EnvUnlocks;
  std::vector<ShopModel> m_ShopUpgrades;
  ToolMenuState toolMenuState = ToolMenuState::Tools;

  Event<> StartButtonClicked;
  Event<> UpgradeButtonClicked;
  Event<> DecorateButtonClicked;
  Event<> InfluncerButtonClicked;
  Event<> LevelScreenButtonClicked;
  Event<> StartVIPCustomerButtonClicked;
  Event<> SkipVIPCustomerButtonClicked;

  /// A day has just ended. The next `Display` consumes it.
  bool DayCompleted = false;
  int ToolsUnlocked = 0;
  /// From `Display` to `Hide`.
  bool inMainMenu = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  // The screen.

  void Display() override;
  void Hide() override;
  /// Shows the root and refreshes nothing.
  void DisplayUI();
  /// Refreshes the hub in place, without the opening choreography.
  void BackToGame();
  /// Shows the cover, and hides the hub a moment later.
  void HideMainMenuUI();
  void UpdateLevel();
  /// The day of a level, counted from 1.
  static int GetDay(int levelNumber);
  /// The customers of that day who come before the level.
  static int GetLevelsCompletedForDay(int levelNumber);
  /// Whether the customer waits at the reception, rather than walking straight to the chair.
  bool IsComingFromReception() const;
  void SettingsButtonClicked();

  // The shop and the badges.

  /// Lets the shop-upgrade button be pressed, and makes it pulse.
  void SetUpgradeButtonState(bool state);
  Vec3 ReturnUpgradeButtonPos() const;
  void CompleteUpgradeTutorial();
  /// Shows the chair and the salon pieces of a shop level.
  void GetCurrentLevelObjects(int shopLevel);
  void UpdateInfluncerCount(int count);

  // Messages. They show above whatever screen is open.

  /// "AD LOADING, PLEASE WAIT..."
  void ShowVideoNotLoadedYetMessage();
  void ShowTextMessage(const std::string& message);
  void ShowFloater(const std::string& text);
  void SetSpeechBubbleText();
  /// The next of the start keywords, which go round from a random one.
  std::string GetKeyword();

  // The VIP banner.

  /// Draws attention to the accept button.
  void RewardedVideoLoaded();
  /// Lets the VIP say what she came for.
  void PopupChatButtble();

  // The salon.

  void AnimateOnOpen() override;
  /// Walks the customer to the chair if need be, closes in on her and raises `StartButtonClicked`.
  void OnStartButtonClicked();
  /// Clears the hub and the salon for a level that starts at once, without the walk and the camera moves.
  void SeatCustomerNow();
  /// Starts a customer who is already seated.
  void StartNextLevel();
  /// Lets the player tap the tools on the rack until she presses the close button, which runs `callback`.
  void ShowToolCabinet(Callback<> callback);
  /// Shows or hides the header and the name labels of the tools.
  void ShowToolLabels(bool shown);
  Routine TransitionCameraToGameplay();
  void AnimateLight();

 private:
  void BindButtons();
  void RefreshLevel();
  void ShowDayDots();
  void ShowButtons();
  void HideButtons();
  void HideStartButtons();
  void ToolsButtonClicked();
  void PlaySaloonButtonIdleAnimation();

  void PlayVIPEnterAnimation();
  void ResetVIPBanner();
  void ShowVIPBanner(bool special);
  void OfferVIP();
  void HoldBackSkipButton();
  void OnStartVIPCustomerButtonClicked();
  void PlayVIPButtonIdleAnimation();

  void HandleCharacterStanding();
  Routine PlayCharacterMoveInAnimation();
  Routine PlayCharacterMoveToChairAnimation(bool fromReception);
  void TurnIntoChair();
  Routine HandleLevelStart();
  void ClearForLevel();
  void PutCustomerInPlay();
  Routine PlayCharacterSittingAnimation();
  void AnimateButtonsMoveOut();
  void ResetButtonAnimators();
  void StopOverlayLayers();
  Routine CheckForCabinetItemClick();
  static Ref<CameraController> CameraRig();

  Ref<Node> characterObject;
  Ref<Animator> characterAnimator;
  int currentDay = 1;
  int keyword_index_ = 0;
  /// From the tap that starts a customer until her level has begun.
  bool starting_ = false;

  Tween upgrade_pulse_;
  Tween arrow_bob_;
  Tween badge_pulse_;
  Tween floater_;
  Tween vip_button_idle_;
  /// The step of the VIP banner that is waiting to run.
  Tween vip_step_;
  /// The step of the customer's arrival that is waiting to run.
  Tween arrival_;
  RoutineHandle walk_;
};

}  // namespace salon
