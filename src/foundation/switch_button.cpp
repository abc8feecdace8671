/*
 * Flips the stored state on a click, shows the matching view, then raises the event.
 */
#include "foundation/switch_button.h"

#include "engine/ui/button.h"

namespace salon {

void SwitchButton::SetSwitch(bool value) {
  // State and views change first, so a listener that reads `Switch()` sees the new value.
  SetInitialState(value);
  OnStateChange.Raise();
}

void SwitchButton::SetInitialState(bool value) {
  m_Switch = value;
  m_EnabledView->SetActive(value);
  m_DisabledView->SetActive(!value);
}

void SwitchButton::OnCreate() {
  if (!m_Button) m_Button = Owner()->Get<Button>();
  SetInitialState(m_Switch);
}

void SwitchButton::OnEnable() {
  m_Button->OnClick.Add(this, [this] { SetSwitch(!m_Switch); });
}

void SwitchButton::OnDisable() {
  if (m_Button) m_Button->OnClick.RemoveAll(this);
}

}  // namespace salon
