/*
 * Handlers for the small debug panels, which change settings or `GameConst` directly and refresh
 * their own labels. Changes that the running scene would not pick up are followed by
 * `GameManager::ReloadGame`. The panels do not depend on each other.
 */
#include "core/debug/debug_panels.h"

#include "core/debug/screen_logger.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "foundation/sounds_controller.h"

namespace salon {

void DebugUI::OnButtonClicked() {
  constexpr int kPressesToOpen = 16;
  // The press is counted before either test, so presses made while the drawer is open count too.
  // Only opening it sets the count back to zero.
  if (++buttonPressCount < kPressesToOpen || m_ButtonsContainer->ActiveSelf()) return;
  buttonPressCount = 0;
  m_ButtonsContainer->SetActive(true);
}

void DebugUI::OnResetButtonPress() {
  // `GAME_LEVEL_NUMBER` holds the name of a settings key, not a level. The writes come before the
  // reload so that the reloaded game finds them.
  Settings.SetInt(GameConst.GAME_LEVEL_NUMBER, 1);
  Settings.SetInt("WordGameUnlocked", 0);
  Settings.SetInt("WordGameSkipped", 0);
  GameManager::Instance()->ReloadGame();
}

void DebugUI::OnCashBtnPress() {
  Settings.SetInt("Cash", 500'000);
  Settings.SetInt("UserDiamondsKey", 1000);
  GameManager::Instance()->ReloadGame();
}

void DebugUI::SetSoundVolume(float multiplier) {
  // One to three decimals.
  std::string text = fmt::format("{:.3f}", multiplier);
  // At most two zeros go, which leaves one decimal: 0.5 shows as "0.5", 1 as "1.0" and 0.25 as
  // "0.25".
  for (int dropped = 0; dropped < 2 && text.back() == '0'; ++dropped) text.pop_back();
  m_SoundVolumeText->text = text;
  SoundsController::SetSoundMutiplier(multiplier);
}

void DebugAdsUI::ToggleAdLogs() { ScreenLogger::SetEnablGUILogs(!ScreenLogger::EnablGUILogs()); }

void MetaFileDebugUI::OnEnable() {
  UpdateCurrentFileText();
  m_AbTestFileText->text = "meta_file_group : " + Settings.GetString("meta_file_group", "-----");
}

void MetaFileDebugUI::UpdateCurrentFileText() {
  m_CurrentFileText->text = "Current Meta File : " + GameConst.MetaFileName;
}

void MetaFileDebugUI::SetFileNumber(int number) {
  // Accepts 1 to 6. Any other number makes `at` throw, and the current name stays as it was.
  GameConst.MetaFileName = m_FileNames.at(number - 1);
  UpdateCurrentFileText();
}

void MetaFileDebugUI::ReloadGame() {
  // Derived from the name just before the reload, so that the flag and the chosen table agree when
  // the game starts again.
  GameConst.IsDiamondUpgradesMetaFile = GameConst.MetaFileName == "GemsUpgradeMetaData";
  GameManager::Instance()->ReloadGame();
}

void WordGameDebugUI::ToggleWordGameStatus() {
  GameConst.IsWordEnabled = !GameConst.IsWordEnabled;
  // An unlock level below 1 is raised to 1 when the game is switched on; a higher one is kept.
  if (GameConst.IsWordEnabled) GameConst.WordGameUnlockLevel = std::max(GameConst.WordGameUnlockLevel, 1);
  UpdateUI();
}

void WordGameDebugUI::UpdateUI() {
  statusText->text = GameConst.IsWordEnabled
                         ? fmt::format("Word Game Enables at Level {}", GameConst.WordGameUnlockLevel)
                         : "Word Game is Disabled";
}

void SdkVersionTab::OnEnable() {
  constexpr float kDelaySeconds = 0.25f;
  Start(FixSdkVersion(kDelaySeconds));
}

Routine SdkVersionTab::FixSdkVersion(float delay) {
  // The text is set only after the wait, so the label keeps its old content until then.
  co_await Seconds(delay);
  LogError("Analytics version: {}", sdkVersion);
  versionText->text = sdkVersion;
}

}  // namespace salon
