#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace salon {

/// The sound and the buzz with which a control answers a tap.
void PlayClickFeedback();
/// The standard click: the button is punched, with sound and haptic, and `action` runs a tenth of a second later. A
/// button whose own node is being tweened ignores it. `button->OnClick.Clear()` removes it again.
void AddListener(Ref<Button> button, Callback<> action);

/// Hue, saturation and value, each from 0 to 1. The colour made from them is opaque.
Vec3 ToHsv(Color color);
Color FromHsv(Vec3 hsv);
/// Adds to the hue, saturation and value (each 0 to 1) of a colour; the result is opaque.
Color AddHSV(Color color, float hue, float saturation, float vibrance);
/// A new texture: every pixel times `color`.
TexturePtr Multiply(const Texture& texture, Color color);
/// An opaque copy of what a render texture holds.
TexturePtr ToTexture2D(const Texture& renderTexture);
/// Shows an image untinted.
void SetEnabledColor(Ref<Image> image);

/// Logs the object's type and the calling function.
void LogMethodCall(const Object& object, const char* caller = __builtin_FUNCTION());

/// The first of each group of equal items, in their order.
template <class T, class Equal = std::equal_to<>>
std::vector<T> ToUniqueList(const std::vector<T>& list, Equal equal = {}) {
  std::vector<T> unique;
  for (const T& item : list) {
    if (std::ranges::none_of(unique, [&](const T& seen) { return equal(seen, item); })) unique.push_back(item);
  }
  return unique;
}

}  // namespace salon
