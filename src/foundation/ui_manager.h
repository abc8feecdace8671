#pragma once

#include "foundation/events_manager.h"

namespace salon {

/// Answers the hub's questions about the interface.
class UIManager : public Component {
 public:
  Ref<Node> MainUIContainer;  ///< Parent of the effects that fly over the screens.
  Ref<Camera> UICamera;

  Ref<Node> ReturnMainUIContainer() const { return MainUIContainer; }
  Ref<Camera> ReturnUICamera() const { return UICamera; }

  void OnCreate() override {
    EventsManager.OnGetMainUIContainer.Add(this, &UIManager::ReturnMainUIContainer);
    EventsManager.OnGetUICamera.Add(this, &UIManager::ReturnUICamera);
  }
};

}  // namespace salon
