/*
 * Shows a screen by switching its root on before the opening animation, which a subclass can
 * replace, and forgets any earlier video request on each display.
 */
#include "foundation/base_ui_screen.h"

#include "engine/ui/widget.h"

namespace salon {

void BaseUIScreen::Display() {
  m_UIObject->SetActive(true);
  AnimateOnOpen();
  isRewardedButtonClicked = false;
}

void BaseUIScreen::Hide() {
  m_OnMenuClose.Raise();
  m_UIObject->SetActive(false);
}

void BaseUIScreen::AnimateOnOpen() { tween::PunchScale(m_UIContainer, Vec3(0.1f), 0.2f, {.vibrato = 1}); }

Ref<Widget> BaseUIScreenRefs::rectTransform() const { return Owner()->Get<Widget>(); }

}  // namespace salon
