/*
 * Draws numbers and points from one 64-bit counter that Next advances and mixes, so the same seed
 * and the same order of calls repeat the same results.
 */
#include "engine/math/random.h"

namespace engine {

uint32_t RandomSource::Next() {
  // A Weyl sequence through a multiply-and-shift mixer.
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 32)) * 0xd6e8feb86659fd93;
  bits = (bits ^ (bits >> 32)) * 0xd6e8feb86659fd93;
  return static_cast<uint32_t>(bits >> 32);
}

int RandomSource::Int(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  // Scales 32 random bits to the range without a division: for Int(0, 6), a draw of 0x80000000
  // gives 3.
  return static_cast<int>(min + static_cast<int64_t>((Next() * count) >> 32));
}

float RandomSource::Float(float min, float max) {
  constexpr float kLargest24Bits = (1 << 24) - 1;
  return min + (max - min) * (static_cast<float>(Next() >> 8) / kLargest24Bits);
}

Vec2 RandomSource::InsideUnitCircle() {
  const float angle = Float(0, 2 * kPi);
  // The root spreads points evenly, since area grows with the square of the radius.
  return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Float());
}

Vec3 RandomSource::OnUnitSphere() {
  const float height = Float(-1, 1);
  const float angle = Float(0, 2 * kPi);
  const float radius = std::sqrt(std::max(0.0f, 1 - height * height));
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomSource::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Float());
}

}  // namespace engine
