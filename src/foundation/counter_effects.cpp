/*
 * Both helpers kill the tweens of their target first, so a new call replaces the running effect.
 */
#include "foundation/counter_effects.h"

namespace salon {

Tween CountTo(Ref<Object> text, int from, int to, const std::function<void(int)>& show) {
  constexpr float kSecondsPerUnit = 0.01f;
  // Widened so that the difference cannot overflow an `int`. From 10 to 60 takes 0.5 s.
  const double span = static_cast<double>(to) - from;
  tween::Kill(text);
  return tween::Value(text, 0.0f, 1.0f, static_cast<float>(std::abs(span)) * kSecondsPerUnit,
                      [=](float share) { show(static_cast<int>(from + span * share)); });
}

void BumpIcon(Ref<Node> icon, float amount, float seconds, float elasticity) {
  tween::Kill(icon);
  icon->SetLocalScale(1);
  tween::PunchScale(icon, Vec3(amount), seconds, {.vibrato = 1, .elasticity = elasticity});
}

}  // namespace salon
