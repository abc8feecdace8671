// One visit, from the start button to the next customer.

#include "character/character_controls.h"
#include "character/character_model_refs.h"
#include "character/characters_data.h"
#include "character/vip_stage_controller.h"
#include "core/customer_choice.h"
#include "core/day_calendar.h"
#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "foundation/ads_manager.h"
#include "foundation/analytics_manager.h"
#include "foundation/cash_animation.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/performance_settings.h"
#include "foundation/sounds_controller.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/hud/gameplay_view.h"
#include "gameplay/salon/waiting_area.h"
#include "gameplay/salon/zone_controller.h"
#include "meta/gift_pack_view.h"
#include "screens/level_end_view.h"
#include "screens/main_menu_view.h"
#include "screens/tools_shelf_view.h"
#include "screens/tools_unlock_view.h"

namespace salon {
namespace {

using CameraState = GameStateCameraInfo::State;

/// Every customer pays this much more than the one before.
constexpr int kPayRise = 5;
// Applied when at least one heart was collected; with none the factor below is used. Earned cash
// of 20 pays 30 or 10.
constexpr float kPleasedFactor = 1.5f;
constexpr float kDispleasedFactor = 0.5f;

}  // namespace

void GameManager::StartGame() {
  Start(MoveToGame());
  AnalyticsManager::LogStartedLevelEvent(isVIPLevel ? m_GameData->m_VIPLevelNumber : m_GameData->m_LevelNumber);
}

// Runs across frames: the studio is emptied first, and only on the next frame are the character,
// camera and interface switched to the game. The last two steps follow a second after that.
Routine GameManager::MoveToGame() {
  m_Gameplay->HideRequirementDialog();
  EmptyStudio();
  co_await NextFrame();

  SoundsController::OnGameplayStart();
  GameConst.CurrentCharacter->SetupCharacterLeg(true);
  // With no steps, or an index past the last one, the camera stays as it is. `std::ssize` is
  // signed, so the index is compared without a conversion to unsigned.
  if (const std::vector<ToolType>& steps = CurrentLevel().m_Tools; m_Gameplay->currentToolIndex < std::ssize(steps)) {
    cameraController->SetCameraForTool(steps[m_Gameplay->currentToolIndex]);
  }
  EventsManager.DoFireUpdateToolBlurStateEvent(true);
  m_MainMenuView->HideMainMenuUI();
  m_Gameplay->StartGame();
  DisableHUDTopCurrencyIcon();
  HapticsController.HeavyHapticImpact();
  co_await Seconds(1);

  cameraController->SetSaloonCameraState(false);
  PerformanceOptimizationEvents.OnStopFpsEvaluation.Raise();
}

// Fills in the reward, day, gift, tool and progress on the level end before
// `ShowCharacterResponse` displays it. A new field that the screen shows has to be set before that
// call too.
void GameManager::LevelCompleted(float progress) {
  AnalyticsManager::LogAchievedLevelEvent(m_GameData->m_LevelNumber);
  AdsManager::Instance()->HideBanner();
  isLevelEnd = true;
  playedFirstLevelOfSession = true;

  // A VIP's price was raised when she arrived, and she leaves no tip.
  if (isVIPLevel) {
    m_LevelEnd->m_VIPBonusCashReward = m_GameData->VIPCustomerCashBonus;
  } else {
    // The raised amount is stored, so the rises add up from visit to visit: 20 becomes 25, then
    // 30. The tip line reads it back and therefore has to come second; with 40 in tips and 20
    // earned, the tips become 65.
    m_GameData->SetEarnedLevelCash(GenerateLevelCashReward());
    m_GameData->SetDayCompleteTipCash(m_GameData->DayCompleteTipCash() + m_GameData->EarnedLevelCash());
  }
  const float factor = m_Gameplay->GetCollectedHearts() > 0 ? kPleasedFactor : kDispleasedFactor;
  // Only the payout is scaled. The stored cash keeps its unscaled value, so one displeased
  // customer does not lower what the next one pays.
  m_LevelEnd->m_LevelCashReward = RoundToInt(factor * static_cast<float>(m_GameData->EarnedLevelCash()));
  m_LevelEnd->m_DayNumber = GetDay();
  m_LevelEnd->m_GiftUnlockLevel = FindGiftLevel();
  m_LevelEnd->m_ToolUnlockData = m_ToolsUnlock->CurrentToolToUnlockData();
  m_LevelEnd->m_LevelProgress = progress;

  ShowCharacterResponse();
  cameraController->SetSaloonCameraState(true);
  ReadNextCustomerAhead();
}

/// Looks as many levels ahead as the day is long.
int GameManager::FindGiftLevel() const {
  // The range leaves out its end: from level 12 in a day of 4 levels it tests 12, 13, 14 and 15.
  // The first gift level wins, and -1 means that there is none.
  const int first = m_GameData->m_LevelNumber;
  const int reach = LocateDay(GameDataController::StoredLevelNumber()).length;
  for (int level = first; level < first + reach; ++level) {
    if (m_GiftPackView->IsGiftLevel(level)) return level;
  }
  return -1;
}

void GameManager::ShowCharacterResponse() {
  m_LevelEnd->Display();
  const Ref<Animator> animator = GameConst.CurrentCharacter->modelRefs->m_characterAnimator;
  animator->SetEnabled(true);
  // At weight 0 layer 1 adds nothing to the pose, so her response comes from the other layers.
  animator->SetLayerWeight(1, 0);
}

// A VIP visit moves only the VIP count. Otherwise, finishing level 8 with 8 stored gives 9, while
// replaying level 3 keeps 8. `ForeseeNextCustomer` works out the same number in advance, so change
// the two together.
void GameManager::UpdateLevelNumber() {
  if (isVIPLevel) {
    m_GameData->SaveNumberVIPLevel();
  } else {
    // A replay never sets the progress back.
    m_GameData->SaveNumberLevel(std::max(GameDataController::StoredLevelNumber(), CurrentLevel().m_LevelNumber + 1));
  }
}

// Predicts who comes next without changing any state. It gives nothing while `DoChangeLevel` is
// set, or when the id names nobody in particular, since a random customer cannot be foreseen.
std::optional<GameManager::Foreseen> GameManager::ForeseeNextCustomer() const {
  if (GameConst.DoChangeLevel) return std::nullopt;
  // The level that `UpdateLevelNumber` will store. A VIP who is here now has been served by then.
  const int stored = GameDataController::StoredLevelNumber();
  const int next = isVIPLevel ? stored : std::max(stored, CurrentLevel().m_LevelNumber + 1);
  // With level 8 stored and just played, `next` is 9, and a VIP due before 9 comes ahead of that
  // level's own customer. During a VIP visit the stored level does not move, so without the first
  // test the same VIP could be found again.
  const bool vip = !isVIPLevel && m_GameData->IsVIPLevelBefore(next);
  const std::optional<int> pick =
      vip ? NamedVipCustomer(m_GameData->VipCharacterIdBefore(next)) : NamedCustomer(m_GameData->CharacterIdOf(next));
  return pick ? std::optional<Foreseen>{{*pick, vip}} : std::nullopt;
}

void GameManager::ReadNextCustomerAhead() const {
  const std::optional<Foreseen> next = ForeseeNextCustomer();
  if (!next) return;
  // VIPs and normal customers have separate tables, so a pick means nothing without its `vip`
  // flag. The pick is wrapped to the table's size before it is used: 12 in a table of 10 reads
  // entry 2.
  const std::vector<CharacterTone>& tones = (next->vip ? m_VIPCharacterInfo : m_CharacterInfo)->characterTones;
  // The level end is drawn meanwhile, and she comes in seconds later.
  tones.at(Wrap(next->pick, static_cast<int>(tones.size()))).character.ReadAheadForChair(Haste::Later);
  WaitingArea::NextCustomer(next->pick, next->vip).ReadAheadForSeat(Haste::Later);
}

// Pays the customer's reward, then starts the chain of screens that leads back to the hub. A VIP's
// cash bonus is added here, on top of the reward: 30 and a bonus of 50 are passed on as 80.
void GameManager::OnLevelEndDoneButtonClicked() {
  HapticsController.HeavyHapticImpact();
  m_GameData->SaveCash(m_LevelEnd->m_LevelCashReward + (isVIPLevel ? m_GameData->VIPCustomerCashBonus : 0));
  if (isVIPLevel && GameConst.IsDiamondUpgradesMetaFile) m_GameData->AddDiamonds(m_GameData->VIPCustomerDiamondBonus());

  // Set again for each visit, before the sequence starts. It waits for the tool and gift flags to
  // be cleared, so a flag left over from the last visit would make it skip a screen.
  checkVIPLevel = checkToolUnlock = checkDayComplete = checkGiftScreen = true;
  SetUpThings();
  Start(StartPostLevelEndSequence());
  m_LevelEnd->Hide();
}

void GameManager::SetUpThings() {
  LogInfo("In SetupThings");
  // This only books the zone reset for a second later, so `ThingsBackToParlor` runs before the
  // zones are reset.
  EnableEnvironment();
  m_LevelEnd->ThingsBackToParlor();
  LogInfo("Finisheds SetupThings");
}

// Decides what follows the level end. A VIP visit goes straight to `HandleLevelComplete`. Any
// other visit shows a due tool, then a due gift, one after the other, and ends in either
// `HandleLevelComplete` or `HandleDayComplete`.
Routine GameManager::StartPostLevelEndSequence() {
  if (isVIPLevel && checkVIPLevel) {
    TransitionScreen();
    co_await Seconds(0.35f);
    checkVIPLevel = false;
    HandleLevelComplete();
    co_return;
  }

  cameraController->SetCameraState(CameraState::Chair1, true);
  const bool tool_is_due = m_ToolsUnlock->currentToolsPercentage >= 100 && m_ToolsUnlock->HasCurrentTool() &&
                           !m_ToolsUnlock->AllToolsUnlocked();
  if (tool_is_due && checkToolUnlock) {
    HandleToolUnlock();
    // Both ways out of the tool screen, `OnToolsScreenTapped` and `OnToolScreenSkipped`, clear
    // this flag. Another way out would have to do so as well, or the visit would stop here.
    co_await Until([&] { return !checkToolUnlock; });
  }
  if (m_GiftPackView->ShowGiftPackScreen() && checkGiftScreen) {
    HandleGiftPackScreen();
    co_await Until([&] { return !checkGiftScreen; });
  }
  if (!CurrentLevel().m_IsDayComplete || !checkDayComplete) {
    ShowInteretitialAds("level_end");
    HandleLevelComplete();
    co_return;
  }

  TransitionScreen();
  EventsManager.DoFirePlayHappyBlinkExpressionsOnMainCharacterEvent(CharacterExpressionType::Smile);
  m_LevelEnd->MoveCharacterOut(false);
  constexpr float kWalkOutSeconds = 1.25f;
  // Gives her time to walk out before `HandleDayComplete` moves the camera and restarts the game.
  co_await Seconds(GameConst.WAIT_BEFORE_CHARACTER_MOVE_IN + kWalkOutSeconds);
  HandleDayComplete();
  EventsManager.DoFireUpdateToolBlurStateEvent(false);
}

// The blur is updated at once and the rest follows half a second later. The zone reset waits one
// more second inside `EnableEnvironment`, so it comes about 1.5 seconds after this call.
void GameManager::HandleLevelComplete() {
  EventsManager.DoFireUpdateToolBlurStateEvent(false);
  tween::DelayedCall(this, 0.5f, [this] {
    EventsManager.DoFirePlayHappyBlinkExpressionsOnMainCharacterEvent(CharacterExpressionType::Smile);
    m_LevelEnd->MoveCharacterOut(true);
    EnableEnvironment();
    HandleLevelEndAnims();
  });
}

void GameManager::HandleLevelEndAnims() {
  m_CashAnimation->m_CoinsContainer->SetActive(true);
  FlyEarnedCoins();
}

void GameManager::FlyEarnedCoins() {
  // Reads the flag and clears it in one step, so a gift is the origin of one flight of coins only.
  // The next flight starts at the start button again.
  const bool from_gift = std::exchange(giftCashAnimation, false);
  m_CashAnimation->AnimateCoins(from_gift ? m_GiftPackView->m_Refs.cashOrigin : m_MainMenuView->Refs.m_StartBtn,
                                m_GameData->LoadCash());
}

void GameManager::HandleToolUnlock() {
  cameraController->SetCameraState(CameraState::Chair1, true);
  LogInfo("Tool Unlocks Level End");
  m_ToolsUnlock->Display();
  // Clearing first keeps one handler however often the screen is shown. Two would start the
  // closing routine twice. It also drops every other listener of this event.
  m_ToolsUnlock->m_OnMenuClose.Clear();
  m_ToolsUnlock->m_OnMenuClose.Add(this, &GameManager::OnToolUnlockClosed);
}

void GameManager::OnToolUnlockClosed() {
  m_ToolsUnlock->m_OnMenuClose.Remove(this, &GameManager::OnToolUnlockClosed);
  Start(showToolUnlock ? OnToolsScreenTapped() : OnToolScreenSkipped());
}

Routine GameManager::OnToolsScreenTapped() {
  co_await Seconds(0.2f);
  m_ToolShelfView->Display();
  m_ToolsUnlock->ToolToShelfTransition(false);
  DisableHUDTopCurrencyIcon();
  // The flag is cleared in the callback and not at the end of this routine, so the post-level
  // sequence stays on hold until the cabinet reports back.
  m_MainMenuView->ShowToolCabinet([this] {
    m_Gameplay->SetCharacterDisplayState(true);
    checkToolUnlock = false;
  });
}

Routine GameManager::OnToolScreenSkipped() {
  TransitionScreen();
  ShowInteretitialAds("skip_tool_unlock");
  co_await Seconds(0.3f);
  m_ToolsUnlock->ToolToShelfTransition(true);
  checkToolUnlock = false;
  m_MainMenuView->ShowToolLabels(false);
}

void GameManager::HandleGiftPackScreen() {
  cameraController->SetCameraState(CameraState::StageView, false);
  LogInfo("Gift Pack Level End");
  m_GiftPackView->Display();
  SoundsController::PlaySound(SoundType::ToolGift);
}

void GameManager::HandleDayComplete() {
  cameraController->SetCameraState(CameraState::MainMenu, false);
  LogInfo("Day complete Level End");
  checkDayComplete = false;
  // Has to be set before the restart begins: `OpenHubAfter` reads it to choose between the day
  // complete screen and the normal hub.
  m_MainMenuView->DayCompleted = true;
  FlyEarnedCoins();
  InitiateRestartGameTransiton(0);
}

void GameManager::InitiateRestartGameTransiton(float delay) { Start(m_LevelEnd->RestartGame(delay)); }

// Reset and load happen at once; only the opening of the hub waits for the delay.
void GameManager::RestartGame(float characterStartWalkingDelay) {
  ResetGame();
  LoadGame();
  Start(OpenHubAfter(characterStartWalkingDelay));
}

// After a finished day no coins fly from here, because `HandleDayComplete` has already sent them.
// On other days the coins, diamonds and start sound belong to this routine.
Routine GameManager::OpenHubAfter(float delay) {
  co_await Seconds(delay);
  m_GamePlayView->SetHudCharacterStatus(false);
  if (m_MainMenuView->DayCompleted) {
    // The hub sets the salon up for the new day behind the tip jar.
    OpenHub();
    m_MainMenuView->Hide();
    ShowDayCompleteScreen();
    co_return;
  }
  EnableEnvironment();
  m_CashAnimation->AnimateCoins(m_MainMenuView->Refs.m_StartBtn, m_GameData->LoadCash());
  UpdateDiamonds(false);
  OpenHub();
  SoundsController::OnGameStart();
}

void GameManager::RestartGameVIPCustomerSkipped() {
  ResetGame();
  LoadGame();
  m_MainMenuView->Display();
}

// Only computes: `LevelCompleted` stores the result. Until then a second call gives the same
// number, 25 from 20 both times.
int GameManager::GenerateLevelCashReward() const { return m_GameData->EarnedLevelCash() + kPayRise; }

// Counts from the stored progress and not from the level being played, so replaying an old level
// still gives the current day.
int GameManager::GetDay() const { return LocateDay(GameDataController::StoredLevelNumber()).day; }

void GameManager::ShowInteretitialAds(const std::string& placement) {
  AdsManager::Instance()->CallInterstitial(placement);
}

// One normal visit can book this twice, from `SetUpThings` and from `HandleLevelComplete`, so
// `ResetZones` has to bear being repeated.
void GameManager::EnableEnvironment() {
  tween::DelayedCall(m_ZoneController, 1, [this] { m_ZoneController->ResetZones(); });
}

// Stage and parlor are switched in opposite directions, so that one shows while the other is
// hidden.
void GameManager::EnableStage(bool check) {
  m_Gameplay->m_GameplayWorldRefs->Stage->EnableStage(check);
  m_Gameplay->m_GameplayWorldRefs->Parlor->SetActive(!check);
}

void GameManager::ShowLevelFail() { m_GamePlayView->ShowRetryDialogue(); }

void GameManager::LevelFailed() { m_LevelEnd->Display(); }

float GameManager::CalculateProgress() const { return m_Gameplay->CalculateLevelProgress(); }

}  // namespace salon
