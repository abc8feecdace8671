/*
 * Runs the debug menu's main page, which stays behind a password view until `OnPressOKBtn` accepts
 * the entry. `OnEnable` fills the fields from `GameConst` and the save data, and `ShowPage` then
 * shows one of the two views according to `passwordAccepted`. The button handlers write straight
 * to the save data, the settings or `GameConst`, and some report through `ShowStatus`.
 */
#include "core/debug/debug_view_controller.h"

#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "engine/ui/text_entry.h"
#include "foundation/ads_manager.h"
#include "foundation/text_utils.h"
#include "services/publisher.h"
#include "services/secrets.h"

namespace salon {
namespace {

// Both pointers are followed unchecked, so the `GameManager` and its data must exist before this
// page is enabled.
GameDataController& SaveData() { return *GameManager::Instance()->m_GameData; }

/// -1 when the field holds no number.
int NumberIn(const TextEntry& field) { return Utils::TryParse<int>(field.text).value_or(-1); }

}  // namespace

void DebugViewController::OnEnable() {
  remoteMetaName->text = "EG:" + GameConst.AB_EXPERIMENT_GROUP;
  metaName->text = "metaName:" + GameConst.AB_META_FILE_NAME;
  levelInputField->text = std::to_string(SaveData().m_LevelNumber);
  viplevelInputField->text = std::to_string(SaveData().m_VIPLevelNumber);
  // Adding 0 changes nothing but writes the current value into the label.
  IncSensitivity(0);
  IncOrthoSize(0);
  ShowPage();
}

void DebugViewController::ShowPage() {
  passwordlevelInputField->text.clear();
  passwordView->SetActive(!passwordAccepted);
  levelView->SetActive(passwordAccepted);
  status->Owner()->SetActive(false);
}

void DebugViewController::ShowStatus(std::string text) {
  constexpr float kStatusSeconds = 1.5f;
  status->text = std::move(text);
  status->Owner()->SetActive(true);
  // Cancels the hiding timer of an earlier message, which would otherwise cut the new one short.
  tween::Kill(status);
  // The callback holds the label itself and does not need this controller.
  tween::DelayedCall(status, kStatusSeconds, [label = status] { label->Owner()->SetActive(false); });
}

void DebugViewController::OnPressOKBtn() {
  if (!services::DebugPasswordMatches(passwordlevelInputField->text)) return ShowStatus("Password Incorrect");
  passwordAccepted = true;
  ShowPage();
}

void DebugViewController::OnPressSaveBtn() {
  const int marker = NumberIn(*markerStatusField);
  LogInfo("Marker: {}", marker);
  // Applied before the level is checked, so a valid marker takes effect even when the status reads
  // "Saving Failed". An empty field gives -1 and leaves the marker alone.
  if (marker > 0) GameConst.DisablePointer = marker;

  const int level = NumberIn(*levelInputField);
  // Accepts 1 to `TotalLevels` - 1. A field without a number arrives as -1 and fails the first
  // test.
  if (level <= 0 || level >= SaveData().TotalLevels) return ShowStatus("Saving Failed");
  SaveData().SaveNumberLevel(level);
  ShowStatus("Saved Successfully");
}

void DebugViewController::OnPressResetState() { Settings.DeleteAll(); }

void DebugViewController::OnPressGiveExtraCash() {
  constexpr int kExtraCash = 100'000'000;
  SaveData().SaveCash(kExtraCash);
  // Called after the save, so that the refresh works with the new amount.
  GameManager::Instance()->UpdateCash();
}

void DebugViewController::IncSensitivity(float x) {
  // The argument itself does the adding, so the label shows the value after the step.
  toolSensitivityText->text = fmt::format("{:.4f}", GameConst.toolSensitivityFactor += x);
}

void DebugViewController::IncOrthoSize(float x) {
  finalCamOrthoText->text = fmt::format("{:.1f}", GameConst.finalCamOrthoSize += x);
}

void DebugViewController::OpenAdsDebugger() {
  LogError("Opening the advertising debugger");
  AdsManager::Instance()->HideCrossPromo();
  services::Publisher.ShowDebugger();
}

}  // namespace salon
