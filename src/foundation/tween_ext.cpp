/*
 * Gives the generic value tween one plain function for each value type and moves the callback into
 * it, so that overload resolution and conversions are settled here.
 */
#include "foundation/tween_ext.h"

namespace salon::TweenExt {

Tween DOInt(Ref<Object> target, int from, int to, float seconds, Callback<int> onUpdate) {
  return tween::Value(target, from, to, seconds, std::move(onUpdate));
}

Tween DOFloat(Ref<Object> target, float from, float to, float seconds, Callback<float> onUpdate) {
  return tween::Value(target, from, to, seconds, std::move(onUpdate));
}

Tween DOVector2(Ref<Object> target, Vec2 from, Vec2 to, float seconds, Callback<Vec2> onUpdate) {
  return tween::Value(target, from, to, seconds, std::move(onUpdate));
}

Tween DOVector3(Ref<Object> target, Vec3 from, Vec3 to, float seconds, Callback<Vec3> onUpdate) {
  return tween::Value(target, from, to, seconds, std::move(onUpdate));
}

Tween DOFloat(float from, float to, float seconds, Callback<float> onUpdate) {
  // The explicit empty reference picks the overload with a target, and leaves no object through
  // which the tween could be killed.
  return DOFloat(Ref<Object>{}, from, to, seconds, std::move(onUpdate));
}

}  // namespace salon::TweenExt
