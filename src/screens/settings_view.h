#pragma once

#include "foundation/base_ui_screen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace salon {

class SwitchButton;

struct SettingsViewRefs {
  Ref<SwitchButton> m_MusicButton;
  Ref<SwitchButton> m_SoundsButton;
  Ref<SwitchButton> m_HapticsButton;
  Ref<Button> m_PrivacyPolicyButton;
  Ref<Button> m_CloseButton;
  Ref<Text> buildVersion;
  /// An invisible target: seven taps on it show `debugView`.
  Ref<Button> debugViewButton;
  Ref<Node> debugView;
};

/// The switches for music, sound and haptics. The services keep the settings; the screen only shows and flips them.
class SettingsView : public BaseUIScreen {
 public:
  SettingsViewRefs m_Refs;

  void Display() override;
  void Hide() override;
  void OnCreate() override;

 private:
  void UpdateView();
  void OnCloseButtonClicked();
  void OnDebugButtonClicked();

  int debugBtnTapCount = 0;
};

/// The click, the punch and the haptic with which a control of the settings answers.
void PlaySettingsFeedback(Ref<Node> control);

}  // namespace salon
