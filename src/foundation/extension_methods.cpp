/*
 * Serves buttons, colours and textures. A tap on a button goes through `Click`, which locks the
 * button while a short punch plays and runs the action when the punch completes. Colour shifts
 * convert to HSV and back, and the texture functions edit a copy, leaving their source untouched.
 */
#include "foundation/extension_methods.h"

#include "engine/core/type_name.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"

namespace salon {
namespace {

void Click(Ref<Button> button, const Callback<>& action) {
  if (tween::IsTweening(button->Owner())) return;
  button->SetEnabled(false);
  // A killed punch must wake the button too, but not after an action that has just switched it off.
  const auto wake = [button, woken = std::make_shared<bool>(false)] {
    // Kill and completion can both call this. The flag is shared between the copies of the lambda,
    // so just the first call enables the button.
    if (!std::exchange(*woken, true) && button) button->SetEnabled(true);
  };
  tween::PunchScale(button->Owner(), Vec3(0.05f), 0.1f, {.vibrato = 1, .elasticity = 0})
      .Ease(Ease::OutQuad)
      .OnKill(wake)
      .OnComplete([wake, action] {
        wake();
        action();
      });
  PlayClickFeedback();
}

}  // namespace

Vec3 ToHsv(Color color) {
  const float value = std::max({color.r, color.g, color.b});
  const float chroma = value - std::min({color.r, color.g, color.b});
  // Greys have no hue, and going on would divide by zero.
  if (chroma == 0) return {0, 0, value};
  const float sixths = value == color.r   ? (color.g - color.b) / chroma
                       : value == color.g ? 2 + (color.b - color.r) / chroma
                                          : 4 + (color.r - color.g) / chroma;
  // Reds that lean to blue come out negative and are wrapped: (1, 0, 0.5) gives -0.5 sixths, hence
  // a hue of about 0.917.
  return {Repeat(sixths / 6, 1), chroma / value, value};
}

Color FromHsv(Vec3 hsv) {
  const auto channel = [hsv](float offset) {
    // For pure red, hue 0, offset 5 gives min(5, -1), clamped to 0, so red is 1; offsets 3 and 1
    // both clamp to 1, so green and blue are 0.
    const float sixths = Repeat(offset + hsv.x * 6, 6);
    return hsv.z * (1 - hsv.y * Clamp01(std::min(sixths, 4 - sixths)));
  };
  return {channel(5), channel(3), channel(1), 1};
}

void PlayClickFeedback() {
  SoundsController::PlaySound(SoundType::ButtonClick);
  HapticsController.SuccessImpact();
}

void AddListener(Ref<Button> button, Callback<> action) {
  button->OnClick.Add(button, [button, action = std::move(action)] { Click(button, action); });
}

Color AddHSV(Color color, float hue, float saturation, float vibrance) {
  // The hue wraps, 1.1 acting as 0.1. The caller has to keep the sums of saturation and value
  // within 0 to 1.
  return FromHsv(ToHsv(color) + Vec3(hue, saturation, vibrance));
}

TexturePtr Multiply(const Texture& texture, Color color) {
  const TexturePtr product = texture.Copy();
  for (Color32& pixel : product->EditPixels()) pixel = ToColor32(ToColor(pixel) * color);
  return product;
}

TexturePtr ToTexture2D(const Texture& renderTexture) {
  const TexturePtr copy = renderTexture.Copy();
  for (Color32& pixel : copy->EditPixels()) pixel.a = UINT8_MAX;
  return copy;
}

void SetEnabledColor(Ref<Image> image) { image->color = kWhite; }

void LogMethodCall(const Object& object, const char* caller) { LogInfo("{} : {}", TypeName(typeid(object)), caller); }

}  // namespace salon
