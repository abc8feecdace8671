/*
 * Does the arithmetic behind the vector, angle and rotation helpers, with degenerate input settled
 * in a few shared places. Both Normalized overloads go through UnitOrZero, so the rotation
 * builders can compare with an exact zero and return kNoRotation. Both SmoothDamp overloads share
 * Spring, and SignedDegrees and EulerAngles share Repeat. Nothing is remembered between calls, so
 * a spring's velocity lives with the caller.
 */
#include "engine/math/math.h"

namespace engine {
namespace {

constexpr float kTinyLength = 1e-9f;

template <class V>
V UnitOrZero(V v) {
  const float length = glm::length(v);
  return length > kTinyLength ? v / length : V{0};
}

// Solves the damped spring exactly over the step instead of adding increments, so a long frame
// stays stable. From 1 towards 0 at rest, with seconds 2 and delta_time 1, omega and push are 1,
// velocity becomes -0.37 and the result is 0.74.
template <class T>
T Spring(T current, T target, T& velocity, float seconds, float delta_time) {
  const float omega = 2 / std::max(seconds, 1e-4f);
  const float decay = std::exp(-omega * delta_time);
  const T offset = current - target;
  const T push = (velocity + offset * omega) * delta_time;
  velocity = (velocity - push * omega) * decay;
  return target + (offset + push) * decay;
}

Vec3 AnyPerpendicular(Vec3 unit) { return glm::normalize(glm::cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit)); }

}  // namespace

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can make the result equal to length: -1e-9 with length 360 gives 360, which becomes
  // 0. NaN fails the comparisons and gives 0 too.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

int RoundToInt(float value) {
  // The largest float below 2^31, so the cast cannot overflow.
  constexpr float kLargest = 2147483520.0f;
  return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp(value, -kLargest, kLargest)));
}

float MoveTowards(float current, float target, float max_step) {
  if (std::abs(target - current) <= max_step) return target;
  return target > current ? current + max_step : current - max_step;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float max_step) {
  const float distance = glm::distance(current, target);
  return distance <= max_step || distance == 0 ? target : current + (target - current) * (max_step / distance);
}

float SmoothDamp(float current, float target, float& velocity, float seconds, float delta_time) {
  return Spring(current, target, velocity, seconds, delta_time);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float seconds, float delta_time) {
  return Spring(current, target, velocity, seconds, delta_time);
}

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

Vec3 ClampLength(Vec3 v, float max_length) { return glm::length(v) > max_length ? Normalized(v) * max_length : v; }

// Adding 0.0f turns a dot product of -0 into +0; atan2(0, -0) would report 180 degrees for a zero
// vector.
float Angle(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f)); }

float SignedDegrees(float degrees) {
  const float wrapped = Repeat(degrees, 360);
  return wrapped > 180 ? wrapped - 360 : wrapped;
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat{rotation}));
  const double sin_pitch = std::clamp(-m[2][1], -1.0, 1.0);
  glm::dvec3 radians{std::asin(sin_pitch), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
  if (std::abs(sin_pitch) > 1 - 1e-9) {
    // Looking straight up or down, yaw and roll are the same turn; call it yaw.
    radians.y = std::atan2(-m[0][2], m[0][0]);
    radians.z = 0;
  }
  // Rounding noise around zero must not read as 359.99999.
  const auto wrap = [](double angle) {
    const auto degrees = static_cast<float>(glm::degrees(angle));
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
  };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3{0} ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3{0}) return kNoRotation;
  const Vec3 side = glm::cross(Normalized(up), z);
  // With forward along up there is no side to build axes from, so the roll is left to
  // FromToRotation.
  if (glm::length(side) < 1e-5f) return FromToRotation(kForward, z);
  const Vec3 x = glm::normalize(side);
  return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  if (a == Vec3{0} || b == Vec3{0}) return kNoRotation;
  const float cosine = glm::dot(a, b);
  // For opposite directions the quaternion below is almost zero and cannot be normalised, so any
  // perpendicular axis serves for the half turn.
  if (cosine < -0.999999f) return glm::angleAxis(kPi, glm::cross(AnyPerpendicular(a), a));
  // This is the half-angle quaternion before scaling: for a right angle, w is 1 and the axis part
  // has length 1, and normalising makes w 0.707, the cosine of 45 degrees.
  return glm::normalize(Quat{1 + cosine, glm::cross(a, b)});
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Quat Lerp(Quat a, Quat b, float t) {
  const float share = Clamp01(t);
  return glm::normalize(a * (1 - share) + (glm::dot(a, b) < 0 ? -b : b) * share);
}

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // q and -q are the same rotation, so the absolute w keeps the angle within 0 to 180.
  return glm::degrees(2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat RotateTowards(Quat current, Quat target, float max_degrees) {
  const float angle = Angle(current, target);
  return angle <= max_degrees || angle == 0 ? target : Slerp(current, target, max_degrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (Empty()) return {};
  const Vec3 center{matrix * Vec4{Center(), 1}};
  const Vec3 half = Size() * 0.5f;
  // Absolute axes add up to the farthest corner in each direction: a cube of half size 1 turned 45
  // degrees about y reaches 1.41 along x and z.
  const Vec3 reach =
      glm::abs(Vec3{matrix[0]}) * half.x + glm::abs(Vec3{matrix[1]}) * half.y + glm::abs(Vec3{matrix[2]}) * half.z;
  return {center - reach, center + reach};
}

}  // namespace engine
