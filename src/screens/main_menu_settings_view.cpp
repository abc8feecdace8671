/*
 * Slides the settings panel in and out and handles its haptics and privacy buttons. The gear
 * button toggles between OpenPanel and ClosePanel, which record the new state in isPanelOpen and
 * then hand position, turn and timing to Slide. Slide reads that flag to choose the icon, so the
 * flag has to change first. Enabling the component again closes a panel that was left open.
 */
#include "screens/main_menu_settings_view.h"

#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/extension_methods.h"
#include "foundation/haptics_controller.h"
#include "foundation/switch_button.h"
#include "screens/settings_view.h"
#include "services/consent.h"

namespace salon {

void MainMenuSettingsView::OnCreate() {
  m_SettingsActionButton->OnClick.Add(this, [this] {
    isPanelOpen ? ClosePanel() : OpenPanel();
    PlayClickFeedback();
  });
  m_HapticsButton->OnStateChange.Add(this, [this] {
    HapticsController.SetHapticsState(m_HapticsButton->Switch());
    PlaySettingsFeedback(m_HapticsButton->Owner());
  });
  m_PrivacyPolicyButton->OnClick.Add(this, [this] {
    ClosePanel();
    services::Consent.ShowScreen();
    PlaySettingsFeedback(m_PrivacyPolicyButton->Owner());
  });
}

void MainMenuSettingsView::OnEnable() {
  if (isPanelOpen) ClosePanel();
}

void MainMenuSettingsView::OpenPanel() {
  isPanelOpen = true;
  // The settings screen has a switch for the same thing.
  m_HapticsButton->SetInitialState(HapticsController.HapticsState);
  Slide(panelOpenPosition, -180, 0.3f);
  GameManager::Instance()->DisableHUDTopCurrencyIcon();
}

void MainMenuSettingsView::ClosePanel() {
  isPanelOpen = false;
  Slide(kClosedPosition, 180, 0.05f);
  GameManager::Instance()->EnableEnvironment();
}

void MainMenuSettingsView::Slide(float x, float gearDegrees, float swapAt) {
  const Ref<Node> gear = m_GearIcon->Owner();
  const auto show_gear = [this](float alpha) {
    m_GearIcon->SetAlpha(alpha);
    m_CrossIcon->color = WithAlpha(m_GearIcon->color, 1 - alpha);
  };
  // Starting from zero makes the gear end half a turn round, even if the last slide was cut short.
  gear->SetLocalEuler({0, 0, 0});
  slide_.Kill();
  // Opening fades the gear out from 0.3 s to 0.4 s, closing fades it in from 0.05 s to 0.15 s. The
  // fade starts at the gear's present alpha, so cutting into a running slide does not make the
  // icons jump.
  slide_ =
      tween::NewSequence(this)
          .Append(tween::MoveAnchoredX(m_SettingPanelRect, x, 0.4f))
          .Join(tween::RotateLocal(gear, {0, 0, gearDegrees}, 0.35f, Turn::Beyond360).Ease(Ease::Linear))
          .Insert(
              swapAt,
              tween::Value(this, m_GearIcon->color.a, isPanelOpen ? 0.0f : 1.0f, 0.1f, show_gear).Ease(Ease::Linear));
}

void MainMenuSettingsView::ResetSettingsButtonPosition() {
  constexpr float kHalfOpenPosition = -115;
  m_SettingPanelRect->SetAnchoredPosition(
      {isPanelOpen ? kHalfOpenPosition : kClosedPosition, m_SettingPanelRect->AnchoredPosition().y});
}

}  // namespace salon
