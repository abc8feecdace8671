// The hub's buttons and counters.

#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "core/game_start.h"
#include "core/settings_store.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "foundation/analytics_manager.h"
#include "foundation/cash_animation.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/heart_animation.h"
#include "foundation/rate_us_view.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/salon/zone_controller.h"
#include "meta/decor/saloon_view.h"
#include "meta/decor/upgrades_manager.h"
#include "meta/influncers_view.h"
#include "screens/level_end_view.h"
#include "screens/levels_menu.h"
#include "screens/main_menu_view.h"

namespace salon {
namespace {

using CameraState = GameStateCameraInfo::State;

// UpdateShopLevel refuses to go past this level, whatever the length of the price list.
constexpr int kHighestShopLevel = 8;
constexpr int kRatingLevel = 3;

}  // namespace

// The entry at index n is the price of going from level n to n + 1. With 8 entries, levels 0 to 7
// have a price, and at level 8 the button is hidden.
int GameManager::ShopUpgradeCost() {
  const int level = m_GameData->LoadShopLevel();
  if (level >= std::ssize(m_MainMenuView->m_ShopUpgrades)) {
    m_MainMenuView->Refs.m_UpgradeBtn->SetActive(false);
    return 0;
  }
  const int price = m_MainMenuView->m_ShopUpgrades[level].m_shopPrice;
  m_MainMenuView->Refs.m_ShopUpdgradeCost->text = fmt::format("£\t{}", price);
  return price;
}

void GameManager::RefreshUpgradeButton() {
  // ShopUpgradeCost is called for its side effect as well: it rewrites the price on the button
  // before the button's state is set.
  m_MainMenuView->SetUpgradeButtonState(m_GameData->LoadCash() >= ShopUpgradeCost());
}

void GameManager::UpdateShopLevel() {
  const int level = m_GameData->LoadShopLevel();
  const int price = ShopUpgradeCost();
  // When no price is left the cost is 0, which passes the cash test, so it is the level cap that
  // stops further upgrades.
  if (m_GameData->LoadCash() < price || level >= kHighestShopLevel) return;

  // SaveCash adds its argument to the balance, so a negative amount pays.
  m_GameData->SaveCash(-price);
  m_GameData->SaveShopLevel(level + 1);
  // Runs after both saves, so that it weighs the next price against the cash that is left. With
  // 500 in hand and a price of 300, 200 remains, and a next price of 400 turns the button off.
  RefreshUpgradeButton();
  PlayConfetti(m_MainMenuView->ReturnUpgradeButtonPos());
  m_MainMenuView->CompleteUpgradeTutorial();
  SetLevelUnlocks();
  UpdateCash();
}

void GameManager::SetLevelUnlocks() {
  m_MainMenuView->GetCurrentLevelObjects(ReturnShopLevel());
  // The returned price is dropped; the call is made to update the text on the button, or to hide
  // it.
  ShopUpgradeCost();
}

int GameManager::ReturnShopLevel() { return m_GameData->LoadShopLevel(); }

bool GameManager::CheckEnoughCash(int price) {
  if (m_GameData->LoadCash() >= price) return true;
  m_MainMenuView->ShowTextMessage("NOT ENOUGH CASH");
  return false;
}

void GameManager::ShowSaloonDecor() {
  const Ref<UpgradesManager> catalogue = UpgradesManager::instance();
  // A catalogue that exists but is not ready makes the tap do nothing, and the hub stays open.
  // Without a catalogue the older salon view opens instead.
  if (catalogue && !catalogue->IsReady()) return;
  catalogue ? catalogue->ShowUpgradesMenu() : m_SaloonView->Display();
  HapticsController.LowHapticImpact();
  m_MainMenuView->Hide();
}

void GameManager::OnHideSaloonDecor() {
  tween::DelayedCall(this, 1.5f, [this] { m_MainMenuView->DisplayUI(); });
}

void GameManager::OnSkipVIPCustomerButtonClicked() {
  // Read before anything below is stored, so that the log and the ad placement both name the level
  // at which the VIP was skipped.
  const int level = GameDataController::StoredLevelNumber();
  EventsManager.DoFirePlaySadExpressionsOnMainCharacterEvent();
  m_LevelEnd->MoveCharacterOut(false);
  isCharacterOnChair = false;
  AnalyticsManager::LogLevelSkipped(level);
  ShowInteretitialAds(fmt::format("Vip_Skip_{}", level));
  skippedVIPCustomer = true;
  m_MainMenuView->Hide();
  // Stores the VIP's number where OnSkipNormalLevel calls UpdateLevelNumber. It is done before the
  // restart begins, so that the next load sees the new number.
  m_GameData->SaveNumberVIPLevel();
  Start(m_LevelEnd->RestartGameVIPCustomerSkipped());
}

void GameManager::OnSkipNormalLevel() {
  m_MainMenuView->Hide();
  // A skipped level is stored as done, just like a played one, before the restart moves on.
  UpdateLevelNumber();
  // She does not walk out, so her place has to be cleared for the next customer.
  m_Gameplay->HideRequirementDialog();
  Destroy(m_Character);
  isCharacterOnChair = false;
  Start(m_LevelEnd->RestartGameVIPCustomerSkipped());
}

void GameManager::ShowInfluncer() { m_influncersView->Display(); }

void GameManager::ShowLevelScreen() {
  m_LevelsMenu->Display();
  m_LevelsMenu->AddLevelBtns(m_GameData->TotalLevels - 1, m_GameData->m_LevelNumber);
}

void GameManager::HideLevelScreen() { m_LevelsMenu->HideLevelScreen(); }

// Does not pick a new character: the customer already waiting is seated at once and plays the
// chosen level.
void GameManager::SelectLevel() {
  m_MainMenuView->SeatCustomerNow();
  // A replay is an ordinary visit, but the last LoadGame may have left the flag set for a waiting
  // VIP.
  isVIPLevel = false;
  m_GameData->LoadNumberLevel();
  m_GameData->LoadLevelData();
  m_Gameplay->LoadGame();
  RefreshUpgradeButton();
  StartGame();
}

void GameManager::ShowToolsScreen() {
  const Ref<Node> main_camera = cameraController->m_MainCamera->Owner();
  cameraController->SetCameraState(CameraState::ToolsRack, false);
  // In salon view the main camera is off while the cabinet is open and comes back half a second
  // after it closes. Both places test isSaloonView, so code that changes it in between has to mind
  // this camera too.
  if (cameraController->isSaloonView) main_camera->SetActive(false);
  m_MainMenuView->ShowToolCabinet([this, main_camera] {
    if (cameraController->isSaloonView) tween::DelayedCall(this, 0.5f, [main_camera] { main_camera->SetActive(true); });
    // Decided when the cabinet closes, not when it opens: the camera goes to the chair if a
    // customer is seated by then, otherwise to the menu.
    cameraController->SetCameraState(isCharacterOnChair ? CameraState::Chair1 : CameraState::MainMenu, false);
    m_MainMenuView->DisplayUI();
  });
}

void GameManager::ShowRatingsScreen() {
  // The level number must equal the rating level exactly, so the question is not repeated on later
  // levels.
  if (m_GameData->CanShowRatings() == 1 && m_GameData->m_LevelNumber == kRatingLevel) m_RateUsView->Display();
}

void GameManager::BackToGame() { m_MainMenuView->BackToGame(); }

void GameManager::SetBackgroundColor() {
  // UpdateEnvBG does the counting itself, so an extra call brings the next colour change forward.
  if (m_GameData->UpdateEnvBG()) m_GameStart->SetBackgroundColor();
}

void GameManager::SetGameStateForCamre() {
  cameraController->SetCameraState(m_ZoneController->GetGameStateForZone(CurrentLevel().zoneId), false);
}

void GameManager::UpdateSkin(int index) {
  const std::string key = fmt::format("ToolType{}", index);
  // A tool without a stored number reads as 0, so its first call stores 1; index 3 uses the key
  // ToolType3.
  SettingsStore::SetInt(key, SettingsStore::GetInt(key) + 1);
}

void GameManager::UpdateCash() { m_CashAnimation->UpdateCoins(m_GameData->LoadCash()); }

void GameManager::UpdateDiamonds(bool forceUpdate) {
  m_CashAnimation->UpdateDiamonds(m_GameData->Diamonds, forceUpdate);
}

void GameManager::UpdateHearts(int hearts, float delay) {
  // This also hides the cash bar, which stays hidden until SetHeartBarState(false) is called.
  SetHeartBarState(true);
  m_HeartAnimation->UpdateHearts(hearts, delay);
}

void GameManager::SetHeartBarState(bool state) {
  // The two counters share a corner of the screen.
  m_HeartAnimation->Owner()->SetActive(state);
  m_CashAnimation->m_CashBar->SetActive(!state);
}

Ref<Node> GameManager::GetHeartIconTransform() const { return m_HeartAnimation->m_HeartIcon; }

// Switches off the game start's whole environment node, and the method below switches it back on.
void GameManager::DisableHUDTopCurrencyIcon() { m_GameStart->m_Environment->SetActive(false); }

void GameManager::EnableHUDTopCurrencyIcon() { m_GameStart->m_Environment->SetActive(true); }

}  // namespace salon
