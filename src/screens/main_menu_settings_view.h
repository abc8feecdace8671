#pragma once

#include "foundation/prelude.h"

namespace engine {
class Button;
class Image;
class Widget;
}  // namespace engine

namespace salon {

class SwitchButton;

/// The small panel that slides out of the hub's gear button.
class MainMenuSettingsView : public Component {
 public:
  /// The panel's anchored x.
  static constexpr float kClosedPosition = -245;
  float panelOpenPosition = -50;

  /// The gear turns into the cross while the panel is open.
  Ref<Image> m_GearIcon;
  Ref<Image> m_CrossIcon;
  Ref<Button> m_SettingsActionButton;
  Ref<Widget> m_SettingPanelRect;
  Ref<SwitchButton> m_HapticsButton;
  Ref<Button> m_PrivacyPolicyButton;

  void ClosePanel();
  void ResetSettingsButtonPosition();

  void OnCreate() override;
  void OnEnable() override;

 private:
  void OpenPanel();
  /// `swapAt` is the second at which the gear and the cross change places.
  void Slide(float x, float gearDegrees, float swapAt);

  bool isPanelOpen = false;
  Tween slide_;
};

}  // namespace salon
