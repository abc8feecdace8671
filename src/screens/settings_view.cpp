/*
 * Connects the settings controls to the services that hold the values. A flipped switch passes its
 * new state straight to its service, and each display reads the states back from there, so the
 * screen keeps no copy. Showing the screen hides the cross promotion and hiding it brings that
 * back, which is why closing goes through Hide.
 */
#include "screens/settings_view.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/ads_manager.h"
#include "foundation/analytics_manager.h"
#include "foundation/extension_methods.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "foundation/switch_button.h"
#include "foundation/version.h"
#include "services/consent.h"

namespace salon {

void PlaySettingsFeedback(Ref<Node> control) {
  PlayClickFeedback();
  tween::PunchScale(control, Vec3{0.1f}, 0.1f, {.vibrato = 1});
}

void SettingsView::OnCreate() {
  const auto bind = [this](Ref<SwitchButton> control, void (*apply)(bool on)) {
    // The handler captures by value because it outlives `bind` and its arguments. What Switch
    // returns is the state that gets applied.
    control->OnStateChange.Add(this, [control, apply] {
      apply(control->Switch());
      PlaySettingsFeedback(control->Owner());
    });
  };
  bind(m_Refs.m_MusicButton, [](bool on) { SoundsController::SetBackgroundMusicState(on); });
  bind(m_Refs.m_SoundsButton, [](bool on) { SoundsController::SetSoundEffectsState(on); });
  bind(m_Refs.m_HapticsButton, [](bool on) { HapticsController.SetHapticsState(on); });

  m_Refs.m_PrivacyPolicyButton->OnClick.Add(this, [this] {
    services::Consent.ShowScreen();
    PlaySettingsFeedback(m_Refs.m_PrivacyPolicyButton->Owner());
  });
  m_Refs.debugViewButton->OnClick.Add(this, &SettingsView::OnDebugButtonClicked);
  m_Refs.m_CloseButton->OnClick.Add(this, &SettingsView::OnCloseButtonClicked);
}

void SettingsView::Display() {
  // The count starts over with each display, so the seven taps have to fall within one visit.
  debugBtnTapCount = 0;
  BaseUIScreen::Display();
  UpdateView();
  AdsManager::Instance()->HideCrossPromo();
  AnalyticsManager::LogUIOpenEvent("settings");
}

void SettingsView::Hide() {
  BaseUIScreen::Hide();
  AdsManager::Instance()->ShowCrossPromo();
}

void SettingsView::UpdateView() {
  m_Refs.m_MusicButton->SetInitialState(SoundsController::BackgroundMusicState());
  m_Refs.m_SoundsButton->SetInitialState(SoundsController::SoundEffectsState());
  m_Refs.m_HapticsButton->SetInitialState(HapticsController.HapticsState);
  // The privacy button is offered just when the consent status says that the rules apply.
  m_Refs.m_PrivacyPolicyButton->Owner()->SetActive(services::Consent.Status() == services::ConsentStatus::RulesApply);
  m_Refs.buildVersion->text = fmt::format("Version: {}", kVersion);
}

void SettingsView::OnCloseButtonClicked() {
  Hide();
  PlayClickFeedback();
}

void SettingsView::OnDebugButtonClicked() {
  constexpr int kTapsToOpen = 7;
  // Six taps return here and the seventh goes on. The debug view is activated before this screen
  // closes.
  if (++debugBtnTapCount < kTapsToOpen) return;
  m_Refs.debugView->SetActive(true);
  OnCloseButtonClicked();
}

}  // namespace salon
