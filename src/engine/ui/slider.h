#pragma once

#include "engine/ui/pointer_handler.h"

namespace engine {

class Image;
class Widget;

/// Picks a number by a touch along the width of its widget.
class Slider : public PointerHandler {
 public:
  float min = 0;
  float max = 1;
  bool whole_numbers = false;
  bool interactable = true;
  /// Optional: an image whose fill, and a child whose anchor, follow the value.
  Ref<Image> filler;
  Ref<Widget> knob;
  Event<float> OnChanged;

  float Value() const { return value_; }
  /// Limits the value to the range. Raises `OnChanged` if it changes, unless `notify` is false.
  void SetValue(float value, bool notify = true);

  bool TakesPress() const override { return true; }
  bool TakesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnEnable() override { ShowValue(); }

 private:
  void ShowValue();

  float value_ = 0;
};

}  // namespace engine
