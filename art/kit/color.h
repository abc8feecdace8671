#pragma once

#include "kit/math.h"

namespace art {

inline constexpr Color kWhite = Rgb(0xffffff);
inline constexpr Color kBlack = Rgb(0x000000);
inline constexpr Color kClear = Rgb(0x000000, 0);

inline Color WithAlpha(Color color, float alpha) { return {Vec3(color), alpha}; }

/// From `from` at 0 to `to` at 1; the amount is clamped.
inline Color Mix(Color from, Color to, float amount) { return glm::mix(from, to, glm::clamp(amount, 0.f, 1.f)); }

inline Color Lighter(Color color, float amount) { return Mix(color, WithAlpha(kWhite, color.a), amount); }
inline Color Darker(Color color, float amount) { return Mix(color, WithAlpha(kBlack, color.a), amount); }

/// `top` laid over `below` by its alpha.
inline Color Over(Color top, Color below) {
  const float showing = below.a * (1 - top.a);
  const float alpha = top.a + showing;
  if (alpha <= 0) return below;
  return {(Vec3(top) * top.a + Vec3(below) * showing) / alpha, alpha};
}

/// Hue in degrees; saturation and value from 0 to 1.
inline Color Hsv(float hue, float saturation, float value) {
  const Vec3 ramp = glm::abs(glm::fract(hue / 360 + Vec3(3, 2, 1) / 3.f) * 6.f - 3.f) - 1.f;
  return {value * glm::mix(Vec3(1), glm::clamp(ramp, 0.f, 1.f), saturation), 1};
}

}  // namespace art
