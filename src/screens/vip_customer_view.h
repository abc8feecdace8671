#pragma once

#include "engine/ui/button.h"
#include "foundation/base_ui_screen.h"
#include "foundation/extension_methods.h"

namespace salon {

/// A screen for a VIP's arrival whose two buttons only click. The hub's banner does its job, so the scene has none.
class VIPCustomerView : public BaseUIScreen {
 public:
  Ref<Button> playButton;
  Ref<Button> skipButton;

  void OnEnable() override {
    for (const Ref<Button>& button : {playButton, skipButton}) AddListener(button, {this, [] {}});
  }
  void OnDisable() override {
    for (const Ref<Button>& button : {playButton, skipButton}) {
      if (button) button->OnClick.Clear();
    }
  }
};

}  // namespace salon
