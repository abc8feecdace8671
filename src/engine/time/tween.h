#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/math.h"
#include "engine/time/ease.h"

namespace engine {

class Node;
namespace internal {
struct TweenState;
}

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to a running tween or sequence. It outlives the tween, after which every call is harmless; a clone's is
/// empty. Options are chained after creation. Nothing happens until the next update.
///
/// Callbacks end with the tween's target. Pass an owner too when the lambda uses something that may go first.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<internal::TweenState> state) : state_{std::move(state)} {}
  Tween(const Tween& other) {
    if (!internal::cloning) state_ = other.state_;
  }
  Tween& operator=(const Tween&) = default;

  /// The default is out-quad; for sequences, punches and shakes it is linear.
  Tween Ease(engine::Ease ease, float overshoot = kDefaultOvershoot) const;
  /// Eases by any curve over [0, 1].
  Tween Curve(std::function<float(float)> curve) const;
  /// Waits once, before the first loop. The start value is read when the delay ends.
  Tween Delay(float seconds) const;
  /// Plays `count` times in all, or `kForever`.
  Tween Loops(int count, Loop loop = Loop::Restart) const;
  /// The end value is an offset from the start value.
  Tween Relative() const;
  /// Runs while the time scale is 0.
  Tween Unscaled() const;
  /// Makes `tween::Kill` and `tween::IsTweening` of `target` find this tween, and ends it with `target` too.
  Tween Target(Ref<Object> target) const;

  Tween OnStart(Callback<> callback) const;
  Tween OnUpdate(Callback<> callback) const;
  /// At the end of each loop.
  Tween OnLoop(Callback<> callback) const;
  Tween OnComplete(Callback<> callback) const;
  /// When the tween is killed, and after it completes; not when its target is destroyed.
  Tween OnKill(Callback<> callback) const;
  Tween OnStart(Ref<Object> owner, std::function<void()> call) const { return OnStart({owner, std::move(call)}); }
  Tween OnUpdate(Ref<Object> owner, std::function<void()> call) const { return OnUpdate({owner, std::move(call)}); }
  Tween OnComplete(Ref<Object> owner, std::function<void()> call) const { return OnComplete({owner, std::move(call)}); }
  Tween OnKill(Ref<Object> owner, std::function<void()> call) const { return OnKill({owner, std::move(call)}); }

  Tween Pause() const;
  Tween Play() const;
  /// Stops it where it is, without the completion callback.
  void Kill() const;
  /// Jumps to the end and calls back at once; an endless loop is just killed.
  void Complete() const;

  /// True until it completes or is killed, also while paused.
  bool IsActive() const;
  bool IsPlaying() const;

 protected:
  friend class Sequence;
  std::weak_ptr<internal::TweenState> state_;
};

/// Tweens and callbacks on one timeline. A tween that is put in is no longer found by its target.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  /// Starts `tween` at the sequence's current end.
  Sequence Append(const Tween& tween) const;
  /// Starts `tween` together with the last appended one.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at_seconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  /// Callbacks run on every pass.
  Sequence AppendCallback(Callback<> callback) const;
  Sequence AppendCallback(Ref<Object> owner, std::function<void()> call) const {
    return AppendCallback({owner, std::move(call)});
  }
  Sequence InsertCallback(float at_seconds, Callback<> callback) const;
};

/// How a rotation tween gets to its angles.
enum class Turn {
  Shortest,
  Beyond360,  ///< The angles are tweened as plain numbers.
  AddLocal,   ///< The angles are a further turn about the node's own axes.
  AddWorld,   ///< The same about the world's axes.
};

struct Punch {
  int vibrato = 10;      ///< Swings per second.
  float elasticity = 1;  ///< How far it swings back past the start, from 0 to 1.
};

struct Shake {
  int vibrato = 10;       ///< Jolts per second.
  float randomness = 90;  ///< Degrees by which a jolt may stray from the opposite of the one before.
  bool fade = true;
};

/// Tweens advance in order of creation, run on inactive objects, and end silently when their target is destroyed.
namespace tween {

/// A new, empty sequence. Give it the component that its callbacks use; `{}` ties it to nothing.
Sequence NewSequence(Ref<Object> target);
/// Calls back after `seconds`, unless the target's tweens are killed.
Tween DelayedCall(Ref<Object> target, float seconds, Callback<> callback);

/// Counts paused tweens and those made this frame, but not those inside a sequence.
bool IsTweening(Ref<Object> target);
void Kill(Ref<Object> target);
void KillAndComplete(Ref<Object> target);
void Pause(Ref<Object> target);
void Play(Ref<Object> target);

/// Tweens up to four numbers; `Value` and `Property` are its typed forms.
Tween Channels(Ref<Object> target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);

namespace internal {
template <class T>
Vec4 Widen(T value) {
  Vec4 wide{0};
  if constexpr (std::is_arithmetic_v<T>) {
    wide.x = static_cast<float>(value);
  } else {
    for (int i = 0; i < T::length(); ++i) wide[i] = value[i];
  }
  return wide;
}
template <class T>
T Narrow(Vec4 wide) {
  if constexpr (std::is_integral_v<T>) {
    return RoundToInt(wide.x);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return wide.x;
  } else {
    return T{wide};
  }
}
}  // namespace internal

/// Tweens an int, float, vector or colour that is read with `get` and written with `set`.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween Property(Ref<Object> target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
  return Channels(
      target, [get] { return internal::Widen<T>(get()); }, [set](Vec4 value) { set(internal::Narrow<T>(value)); },
      internal::Widen<T>(to), seconds);
}

/// Hands `set` the values from `from` to `to`.
template <class T, class Set>
Tween Value(Ref<Object> target, T from, T to, float seconds, Set set) {
  return Property(
      target, [from] { return from; }, std::move(set), to, seconds);
}

// Tweens of a node's pose; the node is their target. The single-axis forms leave the other axes alone.

Tween Move(Ref<Node> node, Vec3 to, float seconds);
Tween MoveX(Ref<Node> node, float to, float seconds);
Tween MoveY(Ref<Node> node, float to, float seconds);
Tween MoveZ(Ref<Node> node, float to, float seconds);
Tween MoveLocal(Ref<Node> node, Vec3 to, float seconds);
Tween MoveLocalX(Ref<Node> node, float to, float seconds);
Tween MoveLocalY(Ref<Node> node, float to, float seconds);
Tween MoveLocalZ(Ref<Node> node, float to, float seconds);
Tween Scale(Ref<Node> node, Vec3 to, float seconds);
Tween Scale(Ref<Node> node, float to, float seconds);
Tween ScaleX(Ref<Node> node, float to, float seconds);
Tween ScaleY(Ref<Node> node, float to, float seconds);
Tween ScaleZ(Ref<Node> node, float to, float seconds);
/// To Euler angles, which are tweened one by one.
Tween Rotate(Ref<Node> node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(Ref<Node> node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
/// To a rotation, along the shortest arc.
Tween RotateTo(Ref<Node> node, Quat to, float seconds);
Tween RotateLocalTo(Ref<Node> node, Quat to, float seconds);
/// Along a Catmull-Rom curve from where the node is through `points`, at even speed.
Tween Path(Ref<Node> node, std::vector<Vec3> points, float seconds);
Tween PathLocal(Ref<Node> node, std::vector<Vec3> points, float seconds);

// Punches and shakes are offsets on the local pose: several add up, and the node returns to rest, also when killed.

Tween PunchPosition(Ref<Node> node, Vec3 amount, float seconds, Punch punch = {});
Tween PunchRotation(Ref<Node> node, Vec3 degrees, float seconds, Punch punch = {});
Tween PunchScale(Ref<Node> node, Vec3 amount, float seconds, Punch punch = {});
Tween ShakePosition(Ref<Node> node, Vec3 strength, float seconds, Shake shake = {});
Tween ShakeRotation(Ref<Node> node, Vec3 degrees, float seconds, Shake shake = {});
Tween ShakeScale(Ref<Node> node, Vec3 strength, float seconds, Shake shake = {});

}  // namespace tween
}  // namespace engine
