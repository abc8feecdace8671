#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.h"

namespace engine {
namespace internal {
struct RoutineRun;
}

/// What a routine can `co_await`, besides another routine. Every wait lasts at least until the next frame, except
/// `EndOfFrame` and an `Until` that already holds.
struct Wait {
  enum class Kind { GameSeconds, RealSeconds, EndOfFrame, Condition };

  explicit Wait(Kind kind, float seconds = 0) : kind{kind}, seconds{seconds} {}

  Kind kind;
  float seconds;
  std::function<bool()> condition;
};

inline Wait Seconds(float seconds) { return Wait{Wait::Kind::GameSeconds, seconds}; }
/// Goes on while the time scale is 0.
inline Wait RealSeconds(float seconds) { return Wait{Wait::Kind::RealSeconds, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
/// Resumes after the frame has been drawn.
inline Wait EndOfFrame() { return Wait{Wait::Kind::EndOfFrame}; }
/// Tests `condition` now, and then once a frame. Let the lambda capture by reference: the routine keeps its locals.
inline Wait Until(std::function<bool()> condition) {
  Wait wait{Wait::Kind::Condition};
  wait.condition = std::move(condition);
  return wait;
}

/// A started routine. It outlives the routine, and a clone's is empty. `co_await` it to wait for the routine's end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<internal::RoutineRun> run) : run_{std::move(run)} {}
  RoutineHandle(const RoutineHandle& other) {
    if (!internal::cloning) run_ = other.run_;
  }
  RoutineHandle& operator=(const RoutineHandle&) = default;

  bool IsRunning() const;
  /// Harmless when it has ended. Stopped from inside, a routine goes on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<internal::RoutineRun> run_;
};

/// A timed sequence: a member coroutine that is passed to `Component::Start`, or awaited by another routine, whose
/// part it then is. Take parameters by value, and do not write one as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct WaitAwaiter {
    internal::RoutineRun* run;
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Frame) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    internal::RoutineRun* run = nullptr;

    Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    WaitAwaiter await_transform(const Wait& wait);
    WaitAwaiter await_transform(const RoutineHandle& other);
    WaitAwaiter await_transform(Routine&& inner);
  };

  Routine(Routine&& other) noexcept : frame_{std::exchange(other.frame_, {})} {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend struct internal::RoutineRun;
  explicit Routine(Frame frame) : frame_{frame} {}

  Frame frame_;
};

}  // namespace engine
