#pragma once

// The world is left-handed: y up, +z forward. Angles are in degrees.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;
/// Red, green, blue and alpha from 0 to 1, as a painter would pick them (sRGB).
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// A colour from 0xRRGGBB.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}
constexpr Color WithAlpha(Color color, float alpha) { return {color.x, color.y, color.z, alpha}; }
constexpr Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
constexpr Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
constexpr Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
/// Blends from `a` to `b`; `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * Clamp01(t);
}
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
/// Where `value` lies between `a` and `b`, clamped to [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// `index` wrapped into [0, count), also when negative; 0 when `count` is 0.
constexpr int Wrap(int index, int count) { return count <= 0 ? 0 : (index % count + count) % count; }
/// The nearest whole number; halves go to the even neighbour.
int RoundToInt(float value);
/// Steps towards `target` by at most `max_step`.
float MoveTowards(float current, float target, float max_step);
Vec3 MoveTowards(Vec3 current, Vec3 target, float max_step);
/// A critically damped spring that reaches `target` in about `seconds`; the caller keeps `velocity`.
float SmoothDamp(float current, float target, float& velocity, float seconds, float delta_time);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float seconds, float delta_time);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec3 ClampLength(Vec3 v, float max_length);
/// The unsigned angle between two directions; 0 if either is zero.
float Angle(Vec3 a, Vec3 b);

/// The same angle in (-180, 180].
float SignedDegrees(float degrees);
/// The shortest signed turn between two angles.
inline float DeltaAngle(float from, float to) { return SignedDegrees(to - from); }
inline float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z onto `forward`, keeping +y near `up`. Degenerate input gives a valid rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Rotation blends take the shortest way; `t` is clamped to [0, 1].
Quat Slerp(Quat a, Quat b, float t);
Quat Lerp(Quat a, Quat b, float t);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat current, Quat target, float max_degrees);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  /// The two share some area; rectangles that only touch do not.
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  /// What lies in both; it has no area where they do not overlap.
  Rect Overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;  ///< Unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box. It starts empty and grows around what is added.
struct Bounds {
  Vec3 min{1e30f};
  Vec3 max{-1e30f};

  bool Empty() const { return min.x > max.x; }
  Vec3 Center() const { return Empty() ? Vec3{0} : (min + max) * 0.5f; }
  Vec3 Size() const { return Empty() ? Vec3{0} : max - min; }
  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  bool Contains(Vec3 point) const { return Overlaps({point, point}); }
  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
           min.z <= other.max.z && max.z >= other.min.z;
  }
  /// The box around this one's image.
  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
