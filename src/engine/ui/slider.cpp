/*
 * Turns the finger's place along the widget's width into a number from `min` to `max`. Presses and
 * drags both arrive in `OnDrag`, which hands the number to `SetValue`. That stores it and updates
 * the filler and knob before listeners hear of it.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/interface.h"

namespace engine {

void Slider::SetValue(float value, bool notify) {
  // `std::clamp` needs ordered bounds, so a `max` below `min` counts as `min`.
  value = std::clamp(whole_numbers ? std::round(value) : value, min, std::max(min, max));
  const bool changed = value != value_;
  value_ = value;
  ShowValue();
  if (changed && notify) OnChanged.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> finger = ui::ScreenToLocal(Owner(), event.position);
  if (!interactable || !finger) return;
  const Rect track = WidgetOf(Owner())->LocalRect();
  SetValue(Lerp(min, max, InverseLerp(track.min.x, track.max.x, finger->x)));
}

void Slider::ShowValue() {
  const float share = InverseLerp(min, max, value_);
  if (filler) filler->fill = share;
  if (knob) knob->SetAnchor({share, 0.5f});
}

}  // namespace engine
