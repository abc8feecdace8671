#pragma once

#include "foundation/prelude.h"

namespace engine {
class Button;
}

namespace salon {

/// An on-off switch with a view for each state.
class SwitchButton : public Component {
 public:
  Ref<Button> m_Button;  ///< The one on its own node, unless set.
  Ref<Node> m_EnabledView;
  Ref<Node> m_DisabledView;
  Event<> OnStateChange;

  bool Switch() const { return m_Switch; }
  void SetSwitch(bool value);
  /// Does not raise `OnStateChange`.
  void SetInitialState(bool value);
  void Reset() { SetInitialState(false); }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool m_Switch = false;
};

}  // namespace salon
