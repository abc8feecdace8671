#pragma once

#include "foundation/prelude.h"

namespace engine {
class Widget;
}

namespace salon {

/// Base of every screen. It sits outside the root that it switches, because several screens work while hidden.
class BaseUIScreen : public Component {
 public:
  Ref<Node> m_UIObject;     ///< The root; the screen is shown while it is active.
  Ref<Node> m_UIContainer;  ///< The body that is punched on opening.
  Event<> m_OnMenuClose;    ///< Raised by every `Hide`, before the root goes.
  /// A video has been asked for since the last `Display`.
  bool isRewardedButtonClicked = false;

  virtual void Initialize() {}
  virtual void Display();
  virtual void Hide();
  virtual void AnimateOnOpen();

  bool IsShown() const { return m_UIObject->ActiveSelf(); }
};

/// Base of a component that holds a screen's widgets.
class BaseUIScreenRefs : public Component {
 public:
  Ref<Widget> m_UiContainer;

  /// The widget of its own node; empty when there is none.
  Ref<Widget> rectTransform() const;
};

}  // namespace salon
