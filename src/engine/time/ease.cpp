/*
 * Computes easing curves from one ease-in formula per family. `Eased` splits the enum value into
 * family and side; the out side is the in curve turned round, and the in-out side joins a
 * half-size copy of each. The ends are answered before any formula, since some, such as `Expo`, do
 * not reach 0 there.
 */
#include "engine/time/ease.h"

#include <cmath>

#include "engine/math/math.h"

namespace engine {
namespace {

// The order here and in `Side` must match `Ease`, which lists three sides per family after
// `Linear`.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

// Four parabolic hops, each a quarter as high as the one before.
float Landing(float t) {
  // The widths add up to this: half a hop of 1, then whole hops of 1, 0.5 and 0.25.
  constexpr float kSpan = 2.75f;
  const auto hop = [x = t * kSpan](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
  if (t < 1 / kSpan) return hop(0, 1);
  if (t < 2 / kSpan) return hop(1.5f, 1.0f / 4);
  if (t < 2.5f / kSpan) return hop(2.25f, 1.0f / 16);
  return hop(2.625f, 1.0f / 64);
}

float EaseIn(Family family, float t, float overshoot) {
  constexpr float kElasticPeriod = 0.3f;
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Family::Back:
      return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Bounce:
      return 1 - Landing(1 - t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // `InOutCubic` is 9, so index 8 gives family 2, `Cubic`, and side 2, `InOut`.
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  const auto side = static_cast<Side>(index % 3);
  if (side == Side::In) return EaseIn(family, t, overshoot);
  if (side == Side::Out) return 1 - EaseIn(family, 1 - t, overshoot);
  overshoot *= 1.525f;  // Each half is half as high, and must swing as far.
  return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2 : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
}

}  // namespace engine
