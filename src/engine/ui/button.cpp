#include "engine/ui/button.h"

#include "engine/ui/interface.h"

namespace engine {
namespace {

constexpr Color kHeldTint{0.88f, 0.86f, 0.9f, 1};
constexpr Color kUnusableTint{0.84f, 0.8f, 0.86f, 1};

}  // namespace

bool Button::IsUsable() const { return IsRunning() && interactable && ui::GroupsAreInteractable(Owner()); }

Color Button::Tint() const {
  if (!interactable) return kUnusableTint;
  return held_ ? kHeldTint : kWhite;
}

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
