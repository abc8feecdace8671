#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_precision.hpp>

#include <numbers>

/// Recipes work in the game's own space: left-handed, y up, +z forward, angles in degrees.
namespace art {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha from 0 to 1, in sRGB.
using Color = glm::vec4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// The colour written 0xRRGGBB.
constexpr Color Rgb(unsigned hex, float alpha = 1) {
  return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

/// A rotation by degrees about z, then x, then y.
inline Quat Euler(float x, float y, float z) {
  return glm::angleAxis(glm::radians(y), kUp) * glm::angleAxis(glm::radians(x), kRight) *
         glm::angleAxis(glm::radians(z), kForward);
}

/// The rotation that turns +z to `forward` and keeps +y as near `up` as it can.
inline Quat LookRotation(Vec3 forward, Vec3 up = kUp) {
  const Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  if (glm::dot(x, x) < 1e-10f) x = glm::cross(glm::abs(z.x) < 0.9f ? kRight : kUp, z);
  x = glm::normalize(x);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

/// 0 at `from`, 1 at `to`, easing in and out between. `from` may be the larger.
inline float Smooth(float from, float to, float value) {
  const float t = glm::clamp((value - from) / (to - from), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

/// A bell that is 1 at `center` and about a third at `radii` from it. Takes floats, Vec2 or Vec3.
template <class T>
float Bell(T point, T center, T radii) {
  const T offset = (point - center) / radii;
  return glm::exp(-glm::dot(offset, offset));
}

/// The unit vector along `vector`, or `fallback` when it has no length.
inline Vec3 Direction(Vec3 vector, Vec3 fallback = kUp) {
  const float length = glm::length(vector);
  return length > 1e-20f ? vector / length : fallback;
}

/// An axis-aligned box; empty until something is included.
struct Bounds {
  Vec3 min{1e30f};
  Vec3 max{-1e30f};

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Bounds Grown(float margin) const { return {min - margin, max + margin}; }
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
};

}  // namespace art
