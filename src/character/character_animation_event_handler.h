#pragma once

#include <string_view>

#include "foundation/prelude.h"

namespace salon {

class CharacterControls;

/// Passes the events of a customer's clips to her rig. It sits beside her animator.
class CharacterAnimationEventHandler : public Component {
 public:
  Ref<salon::CharacterControls> CharacterControls;

  /// The forms that take a note only log it, with the time.
  void ShowPhone(std::string_view note) const;
  void HidePhone(std::string_view note) const { ShowPhone(note); }

  void OnClipEvent(std::string_view name) override;
};

/// Shows a model off: it walks in from the side, turns to the camera and waves.
class CharacterController_ : public Component {
 public:
  void OnStart() override { Start(WalkIn()); }

 private:
  Routine WalkIn();
};

}  // namespace salon
