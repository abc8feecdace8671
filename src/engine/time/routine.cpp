/*
 * Runs coroutines that wait between frames. StartRoutine wraps a routine in a run and resumes it
 * at once; a co_await then notes a wait in the run or pushes an inner routine, and control falls
 * back to Resume. The two resume functions later pick the runs whose wait is over. Stopping just
 * sets a flag, and ReleaseEndedRoutines destroys the flagged runs with their frames, so it must
 * not be called from inside a routine.
 */
#include "engine/time/routine.h"

#include <vector>

#include "engine/scene/node.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace internal {

/// A started routine with the routines that it is awaiting, innermost last.
struct RoutineRun {
  Ref<Component> owner;
  std::vector<Routine> stack;
  Wait wait{Wait::Kind::RealSeconds};
  int64_t wait_frame = 0;
  bool ended = false;

  void Push(Routine routine) {
    // The awaits and the exception handler reach the run through the promise, so it is set before
    // the first resume.
    routine.frame_.promise().run = this;
    stack.push_back(std::move(routine));
  }

  /// Runs until something waits, entering and leaving awaited routines on the way.
  void Resume() {
    while (!ended) {
      // Awaiting a routine grows the stack during the resume, say from 1 to 2, and the loop enters
      // it; an unchanged depth means a wait.
      const size_t depth = stack.size();
      const Routine::Frame frame = stack.back().frame_;
      frame.resume();
      if (frame.done()) {
        // Destroys the finished frame; the loop then goes on with the routine that awaited it.
        stack.pop_back();
        ended = ended || stack.empty();
      } else if (stack.size() == depth) {
        return;
      }
    }
  }

  /// Counts this frame off the wait, and tells whether it is over.
  bool WaitIsOver() {
    constexpr float kRounding = 1e-5f;
    // The frame in which a wait began does not count, so NextFrame, a wait of 0 seconds, ends one
    // frame later.
    if (wait_frame == Time.Frame() || wait.kind == Wait::Kind::EndOfFrame) return false;
    if (wait.kind == Wait::Kind::Condition) {
      ended = true;  // A condition that throws ends the routine.
      bool holds = false;
      Guarded(owner.Id(), [&] {
        holds = wait.condition();
        ended = false;
      });
      return holds;
    }
    wait.seconds -= wait.kind == Wait::Kind::GameSeconds ? Time.Delta() : Time.UnscaledDelta();
    return wait.seconds <= kRounding;
  }
};

namespace {

RunGlobal<std::vector<std::shared_ptr<RoutineRun>>> runs;

template <class Predicate>
void ResumeWhere(Predicate is_due) {
  // Routines started meanwhile have already run to their first wait. They may also move the
  // vector's storage, hence the index.
  const size_t count = runs.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineRun& run = *runs[i];
    if (!run.ended && is_due(run)) run.Resume();
  }
}

}  // namespace

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  const auto run = std::make_shared<RoutineRun>();
  run->owner = &owner;
  run->Push(std::move(routine));
  runs.push_back(run);
  run->Resume();
  return RoutineHandle{run};
}

void StopRoutinesOf(const Component& owner) {
  for (const auto& run : runs) run->ended = run->ended || run->owner == &owner;
}

void StopRoutinesOfInactiveNodes() {
  for (const auto& run : runs) run->ended = run->ended || !run->owner || !run->owner->Owner()->ActiveInHierarchy();
}

void ResumeRoutines() {
  ResumeWhere([](RoutineRun& run) { return run.WaitIsOver(); });
}

void ResumeEndOfFrameRoutines() {
  // There is no frame test here, so a wait begun earlier in this frame ends in it.
  ResumeWhere([](RoutineRun& run) { return run.wait.kind == Wait::Kind::EndOfFrame; });
}

void ReleaseEndedRoutines() {
  std::erase_if(runs, [](const auto& run) { return run->ended; });
}

}  // namespace internal

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && !run->ended;
}

void RoutineHandle::Stop() const {
  if (const auto run = run_.lock()) run->ended = true;
}

void Routine::promise_type::unhandled_exception() {
  run->ended = true;
  Guarded(run->owner.Id(), [] { throw; });
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const Wait& wait) {
  // A stopped routine has to suspend even if the condition holds, or it would run on past this
  // wait.
  const bool ready = !run->ended && wait.kind == Wait::Kind::Condition && wait.condition();
  run->wait = wait;
  run->wait_frame = Time.Frame();
  return {run, ready};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
  return await_transform(Until([other] { return !other.IsRunning(); }));
}

Routine::WaitAwaiter Routine::promise_type::await_transform(Routine&& inner) {
  run->Push(std::move(inner));
  return {run, false};
}

}  // namespace engine
