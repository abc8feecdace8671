/*
 * A click raises `OnClick` only after the `IsUsable` check, and a toggle flips under that check
 * before it passes the click on, so `OnChanged` handlers run before `OnClick` ones.
 */
#include "engine/ui/button.h"

#include "engine/ui/interface.h"

namespace engine {

bool Button::IsUsable() const { return IsRunning() && interactable && ui::GroupsAreInteractable(Owner()); }

void Button::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) OnClick.Raise();
}

void Toggle::SetOn(bool on, bool notify) {
  const bool changed = on != on_;
  on_ = on;
  if (check_mark) check_mark->SetActive(on);
  if (changed && notify) OnChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (IsUsable()) SetOn(!on_);
  Button::OnPointerClick(event);
}

}  // namespace engine
