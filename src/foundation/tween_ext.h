#pragma once

#include "foundation/prelude.h"

/// Delayed calls and value tweens that end with their target, or when its tweens are killed.
namespace salon::TweenExt {

inline Tween DOInvoke(Ref<Object> target, float delay, Callback<> callback) {
  return tween::DelayedCall(target, delay, std::move(callback));
}

// `onUpdate` is called after each update, last with `to`. Without it the tween is a plain timer.

Tween DOInt(Ref<Object> target, int from, int to, float seconds, Callback<int> onUpdate);
Tween DOFloat(Ref<Object> target, float from, float to, float seconds, Callback<float> onUpdate = {});
Tween DOVector2(Ref<Object> target, Vec2 from, Vec2 to, float seconds, Callback<Vec2> onUpdate);
Tween DOVector3(Ref<Object> target, Vec3 from, Vec3 to, float seconds, Callback<Vec3> onUpdate);
/// Has no target, so only its handle stops it. Give `onUpdate` an owner.
Tween DOFloat(float from, float to, float seconds, Callback<float> onUpdate);

}  // namespace salon::TweenExt
