#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/prelude.h"
#include "foundation/singleton.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace salon {

class CameraController;
class CashAnimation;
class DayCompletedView;
class GalleryView;
class GameDataController;
class GameplayController;
class GameplayView;
class GameStart;
class GiftPackView;
class HeartAnimation;
class InfluncersView;
class LevelEndView;
class LevelsMenu;
class MainMenuView;
class RateUsView;
class SaloonView;
class ToolBurshObjectPool;
class ToolSkinView;
class ToolsShelfView;
class ToolsUnlockView;
class ZoneController;
struct CharactersData;
struct LevelData;

/// The hub through which everything reaches the screens, the play loop and the save data, and the owner of the flow
/// from one customer to the next. Its bodies are in game_manager*.cpp, a file for each heading below.
class GameManager : public Singleton<GameManager> {
 public:
  Ref<GameplayController> m_Gameplay;
  Ref<GameDataController> m_GameData;
  Ref<GameStart> m_GameStart;
  Ref<ZoneController> m_ZoneController;
  Ref<CameraController> cameraController;

  /// Covers the screen while the scene reloads.
  Ref<Node> m_LoadingScreen;
  Ref<MainMenuView> m_MainMenuView;
  Ref<ToolsShelfView> m_ToolShelfView;
  Ref<LevelsMenu> m_LevelsMenu;
  Ref<LevelEndView> m_LevelEnd;
  Ref<DayCompletedView> m_DayCompletedView;
  Ref<SaloonView> m_SaloonView;
  Ref<ToolsUnlockView> m_ToolsUnlock;
  Ref<GiftPackView> m_GiftPackView;
  Ref<GameplayView> m_GamePlayView;
  Ref<RateUsView> m_RateUsView;
  Ref<GalleryView> m_GalleryView;
  Ref<InfluncersView> m_influncersView;
  Ref<CashAnimation> m_CashAnimation;
  Ref<HeartAnimation> m_HeartAnimation;

  /// The tones of the ordinary customers and of the VIPs.
  std::shared_ptr<CharactersData> m_CharacterInfo;
  std::shared_ptr<CharactersData> m_VIPCharacterInfo;
  Ref<ToolSkinView> m_toolSkinView;
  Ref<ToolBurshObjectPool> m_toolBurshObjectPool;
  Ref<ToolBurshObjectPool> m_nailPolishBurshObjectPool;
  Ref<ToolBurshObjectPool> m_toolBurshWithFeatherObjectPool;
  /// The portrait studio: parent of a posed copy of the customer.
  Ref<Node> m_InitialCharacterImgContainer;

  /// The current customer's object.
  Ref<Node> m_Character;
  bool isVIPLevel = false;
  /// From the end of the last step until the next customer is loaded.
  bool isLevelEnd = false;
  bool skippedVIPCustomer = false;
  bool isCharacterOnChair = false;
  /// A level has been finished since the game was launched.
  bool playedFirstLevelOfSession = false;
  bool transitionIsPlaying = false;
  /// The player took the new tool on the tool-unlock screen.
  bool showToolUnlock = false;
  /// Multiplies the day's tips after a video.
  int m_RewardMultiplier = 1;
  static constexpr int kGiftBoxes = 3;
  int giftsAvailable = kGiftBoxes;
  /// The next coins fly from the gift pack's cash slot instead of from the start button.
  bool giftCashAnimation = false;
  /// Steps of the post-level sequence that have still to run.
  bool checkVIPLevel = false;
  bool checkToolUnlock = false;
  bool checkDayComplete = false;
  bool checkGiftScreen = false;
  /// The finished customer's picture, and whether it has been taken.
  std::shared_ptr<engine::Texture> finalTexture;
  bool allSetToCapture = false;

  // Start-up and loading a customer.

  void Initialize();
  /// Loads the customer of the stored level, or the VIP who comes before her.
  void LoadGame();
  /// Opens the hub for the first time.
  void LoadingCompleted();
  /// The splash cover has begun to fade.
  void OnGameLaunch();
  /// The visit being played.
  LevelData& CurrentLevel() const;
  bool IsMaleVipLevel() const;
  void ResetGame();
  void ReloadGame();

  // The visit.

  /// Hands the waiting customer to the play loop.
  void StartGame();
  /// The last step is done: works out the reward and opens the level-end screen.
  void LevelCompleted(float progress);
  /// Stores the finished level as done.
  void UpdateLevelNumber();
  struct Foreseen {
    int pick;
    bool vip;
  };
  /// The next customer's pick, where the level after this one names her, and none is picked from the level list.
  std::optional<Foreseen> ForeseeNextCustomer() const;
  /// Starts reading the models of the next customer and of the one who will wait after her, where they are foreseen,
  /// so that the frame that brings her in waits less.
  void ReadNextCustomerAhead() const;
  /// Pays, and runs what follows a level: tool unlock, gift pack, day end or next customer.
  void OnLevelEndDoneButtonClicked();
  void InitiateRestartGameTransiton(float delay);
  /// Loads the next customer at once and opens the hub after the delay, in seconds.
  void RestartGame(float characterStartWalkingDelay);
  void RestartGameVIPCustomerSkipped();
  int GenerateLevelCashReward() const;
  /// The day of the stored level, counted from 1.
  int GetDay() const;
  void ShowInteretitialAds(const std::string& placement);
  /// Brings the salon's zones back, one second from now.
  void EnableEnvironment();
  /// Shows the photo stage in place of the salon, or the reverse.
  void EnableStage(bool check);
  void ShowLevelFail();
  void LevelFailed();
  float CalculateProgress() const;

  // Rewards: the day's tips and the gift pack.

  void ShowDayCompleteScreen();
  int GenerateRewardMultiplier();
  /// The player declines the video, and with it the tips.
  void CollectCoins();
  void ShowRewardedAds();
  void AddRewardCash();
  void ShowRewardedAdOnSkin();
  void OnCloseGiftPackView();

  // The hub's buttons and counters.

  /// The price of the next shop level, which it also writes on the hub's button; 0 when none is left.
  int ShopUpgradeCost();
  void UpdateShopLevel();
  /// Shows the salon pieces of the stored shop level.
  void SetLevelUnlocks();
  int ReturnShopLevel();
  /// False, with a message to the player, when she cannot afford the price.
  bool CheckEnoughCash(int price);
  void ShowSaloonDecor();
  void OnHideSaloonDecor();
  void OnSkipVIPCustomerButtonClicked();
  void OnSkipNormalLevel();
  void ShowInfluncer();
  void ShowLevelScreen();
  void HideLevelScreen();
  /// Replays the level picked in the level list.
  void SelectLevel();
  void ShowToolsScreen();
  void ShowRatingsScreen();
  void BackToGame();
  /// Counts a customer, and gives the walls a new colour after a few of them.
  void SetBackgroundColor();
  void SetGameStateForCamre();
  /// Counts up the stored skin number of a tool.
  void UpdateSkin(int index);
  void UpdateCash();
  void UpdateDiamonds(bool forceUpdate);
  void UpdateHearts(int hearts, float delay);
  void SetHeartBarState(bool state);
  /// Where hearts fly to.
  Ref<Node> GetHeartIconTransform() const;
  void DisableHUDTopCurrencyIcon();
  void EnableHUDTopCurrencyIcon();

  // Effects and pictures.

  /// The white flash that hides a change of scene: opaque after 0.5 s, gone after 1.5 s. Refused while one is playing.
  void TransitionScreen();
  /// Starts decoding the flash's pictures, for a transition that comes within a few seconds.
  void DecodeTransitionPicturesAhead() const;
  Routine PlayFlash();
  void StopTransition(float fadeTime);
  void PlayConfetti(Vec3 position = {0, 0, 0});
  /// Fades a panel's background in and slides its top and bottom sections into place.
  void OnEntryGUI(Ref<engine::Image> bg, Ref<Node> topSection, Ref<Node> bottomSection);
  void OnExitGUI(Ref<engine::Image> bg, Ref<Node> topSection, Ref<Node> bottomSection);
  void TweenTool(Ref<Node> tool);
  /// Puts the finished customer's picture on the level-end screen: filtered at once, or plain 2.5 s from now.
  void CaptureFinalImage(bool useInsta);
  void SetFinalImage(bool useInsta);
  void SpawnFinalCharacterImage();
  std::shared_ptr<engine::Texture> GetGalleryPicture();

 private:
  /// The level end's picture, handed to the `ScreenshotHandler` too when she kept an accessory.
  std::shared_ptr<engine::Texture> TakeFinalImage(bool useInsta);
  void LoadDataToObject();
  void RegisterListeners();
  void PickCharacter();
  void SetInitialCharacterImage();
  Ref<Node> PlaceInStudio(Ref<Node> customer, Vec3 scale);
  void EmptyStudio();
  void RefreshUpgradeButton();

  Routine MoveToGame();
  int FindGiftLevel() const;
  void ShowCharacterResponse();
  void SetUpThings();
  Routine StartPostLevelEndSequence();
  void HandleLevelComplete();
  void HandleLevelEndAnims();
  void HandleToolUnlock();
  void OnToolUnlockClosed();
  Routine OnToolsScreenTapped();
  Routine OnToolScreenSkipped();
  void HandleGiftPackScreen();
  void HandleDayComplete();
  Routine OpenHubAfter(float delay);
  void OpenHub();
  void FlyEarnedCoins();

  void HideDayCompleteScreenAndContinue();
  Routine PayTipsAfterVideo();
  Routine OnGiftSkinUnlock();
  void ClaimGiftCash();
  void CloseGiftPack();

  void FlashFadeInTransition();
  void FlashFadeOutTransition();

  /// A gift box is opening, or the pack is closing by itself: its buttons do nothing.
  bool opening_gift_ = false;
  /// The tip jar is open and the player has not yet taken or declined the tips.
  bool tips_on_offer_ = false;
};

}  // namespace salon
