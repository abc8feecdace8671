#pragma once

#include "foundation/prelude.h"

namespace engine {
class Text;
class TextEntry;
}  // namespace engine

namespace salon {

/// The testers' menu. Its tools page, and with it every other debug panel, lies behind a password.
class DebugViewController : public Component {
 public:
  Ref<Node> passwordView;
  Ref<Node> levelView;
  Ref<TextEntry> passwordlevelInputField;
  Ref<TextEntry> levelInputField;
  Ref<TextEntry> viplevelInputField;
  Ref<TextEntry> markerStatusField;
  Ref<Text> status;
  Ref<Text> remoteMetaName;
  Ref<Text> metaName;
  Ref<Text> toolSensitivityText;
  Ref<Text> finalCamOrthoText;

  void OnPressOKBtn();
  /// Saves the level and the marker switch; the VIP's number is only shown.
  void OnPressSaveBtn();
  void OnPressBackBtn() { Owner()->SetActive(false); }
  void OnPressResetState();
  void OnPressGiveExtraCash();
  void IncSensitivity(float x);
  void IncOrthoSize(float x);
  void OpenAdsDebugger();

  void OnEnable() override;

 private:
  void ShowPage();
  void ShowStatus(std::string text);

  bool passwordAccepted = false;
};

}  // namespace salon
