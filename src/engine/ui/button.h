#pragma once

#include "engine/ui/pointer_handler.h"
#include "engine/ui/widget.h"

namespace engine {

/// A widget to be tapped. Disabling the component makes it deaf and changes nothing to see; clearing `interactable`
/// also greys it out. Both ways it still stops the pointer.
class Button : public PointerHandler {
 public:
  bool interactable = true;
  Event<> OnClick;

  Ref<Widget> Frame() const { return WidgetOf(Owner()); }
  /// Whether a tap would reach `OnClick` now, if nothing covered the button.
  bool IsUsable() const;
  /// It is drawn darker meanwhile.
  bool IsHeld() const { return held_ && interactable; }

  bool TakesPress() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { held_ = true; }
  void OnPointerUp(const PointerEvent&) override { held_ = false; }
  void OnPointerClick(const PointerEvent&) override;
  void OnDisable() override { held_ = false; }

 private:
  bool held_ = false;
};

/// A button that flips between on and off.
class Toggle : public Button {
 public:
  /// Active while the toggle is on. Optional.
  Ref<Node> check_mark;
  Event<bool> OnChanged;

  bool IsOn() const { return on_; }
  /// Raises `OnChanged` if this changes the state, unless `notify` is false.
  void SetOn(bool on, bool notify = true);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  bool on_ = false;
};

}  // namespace engine
