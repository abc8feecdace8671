#pragma once

// The small panels that the debug menu's tools page leads to.

#include <array>
#include <string>

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace salon {

/// A drawer of shortcuts that opens at the sixteenth press of its button.
class DebugUI : public Component {
 public:
  Ref<Node> m_ButtonsContainer;
  Ref<Node> m_AdsDebugPanel;
  Ref<Node> m_MetaDebugPanel;
  Ref<Text> m_SoundVolumeText;

  void OnButtonClicked();
  /// These two store their values and reload the gameplay scene.
  void OnResetButtonPress();
  void OnCashBtnPress();
  void OnAdsDebugPress() { m_AdsDebugPanel->SetActive(true); }
  void OnMetaDebugPress() { m_MetaDebugPanel->SetActive(true); }
  void SetSoundVolume(float multiplier);

 private:
  int buttonPressCount = 0;
};

class DebugAdsUI : public Component {
 public:
  void ToggleAdLogs();
};

/// Picks the built-in table that is fallen back on when the remotely chosen one cannot be read.
class MetaFileDebugUI : public Component {
 public:
  static constexpr std::array m_FileNames{"ControlMetaData",
                                          "ToolsOrderEyeMakeUpMetaData",
                                          "ToolsOrderEyeMakeUpMetaShortData",
                                          "ToolsOrderHairColorMetaData",
                                          "GemsUpgradeMetaData",
                                          "PiercingToolMetaData"};

  Ref<Text> m_CurrentFileText;
  Ref<Text> m_AbTestFileText;

  /// `number` counts from 1.
  void SetFileNumber(int number);
  void ReloadGame();

  void OnEnable() override;

 private:
  void UpdateCurrentFileText();
};

class WordGameDebugUI : public Component {
 public:
  Ref<Text> statusText;

  void ToggleWordGameStatus();

  void OnCreate() override { UpdateUI(); }

 private:
  void UpdateUI();
};

/// Shows the analytics library's version in the publisher's debugger, a moment after that has opened.
class SdkVersionTab : public Component {
 public:
  std::string sdkVersion = "7.2.0";
  Ref<Text> versionText;

  void OnEnable() override;

 private:
  Routine FixSdkVersion(float delay);
};

}  // namespace salon
