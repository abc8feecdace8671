/*
 * Puts a tween or sequence at a given time and makes the callbacks due on the way. Seek splits the
 * time into whole loops and a rest, Show eases the rest and writes the value, and PlayItems seeks
 * the nested tweens in turn. Callbacks may kill the tween or destroy a target, so Live is asked
 * again between steps.
 */
#include "engine/time/tween_state.h"

#include <utility>

namespace engine::internal {
namespace {

// Frame times do not add up exactly, and a tween must not take a frame longer for that.
constexpr double kRounding = 1e-5;

// Slot 0 stands for no target, which cannot be gone.
bool Gone(ObjectId id) { return id.slot != 0 && !Resolve(id); }

}  // namespace

bool TweenState::TargetsLive() const { return !Gone(target) && !Gone(second_target); }

// A delay of 1 and three loops of 2 seconds give 7.
double TweenState::TotalSeconds() const { return delay + double{seconds} * (loops == kForever ? 1 : loops); }

void TweenState::Seek(double to) {
  // Stored even during the delay, since UpdateTweens adds to it and the delay would otherwise not
  // run out.
  time = to;
  // Once begun, a seek to before the delay still shows the start value, which a sequence playing
  // backwards needs.
  if (!Live() || (to + kRounding < delay && !begun)) return;
  if (!std::exchange(begun, true)) {
    if (begin) begin(relative);
    on_start();
  }

  const double played = std::max(0.0, to - delay);
  const bool endless = loops == kForever && !nested;
  const int64_t loop_count = std::max(loops, 1);
  // Without a length there is nothing to divide by: an endless tween does one loop per seek, any
  // other finishes at once.
  int64_t whole = endless ? loops_done + 1 : loop_count;
  // With a delay of 1 and loops of 2 seconds, time 5.5 gives 2 whole loops and 0.5 seconds of the
  // third.
  if (seconds > 0) whole = static_cast<int64_t>((played + kRounding) / seconds);
  const bool at_end = !endless && whole >= loop_count;
  if (at_end && finished) return;
  const int64_t current = at_end ? loop_count - 1 : whole;
  const auto backwards = [this](int64_t index) { return loop == Loop::Yoyo && index % 2 == 1; };

  // Loops that were passed still play out their end, so that a sequence misses no callback.
  for (; loops_done < current && Live(); ++loops_done) {
    Show(seconds, backwards(loops_done));
    if (Live()) on_loop();
    // Lets the items play again in the next loop. A yoyo loop instead runs back over them.
    if (loop == Loop::Restart) Rewind();
  }
  loops_done = current;
  if (!Live()) return;
  // Rounding can count a loop slightly early, which would make the rest negative.
  Show(at_end ? seconds : std::max(0.0f, static_cast<float>(played - double(current) * seconds)), backwards(current));
  if (Live()) on_update();
  finished = at_end;
  if (!at_end || !Live()) return;

  on_loop();
  // A nested tween stays alive, as its sequence may play it again.
  ended = ended || !nested;
  on_complete();
  if (!nested && TargetsLive()) on_kill();
}

void TweenState::Show(float seconds_into_loop, bool backwards) {
  float t = seconds > 0 ? seconds_into_loop / seconds : 1;
  if (backwards) t = 1 - t;
  const float share = curve ? curve(t) : Eased(ease, t, overshoot);
  if (apply) apply(share);
  if (!items.empty()) PlayItems(share * seconds, backwards);
}

void TweenState::PlayItems(float position, bool backwards) {
  // A callback may add items, so they are taken by index.
  for (size_t n = 0; n < items.size() && Live(); ++n) {
    const size_t i = backwards ? items.size() - 1 - n : n;
    const float at = items[i].at;
    const bool reached = position + kRounding >= at;
    const bool was_reached = std::exchange(items[i].reached, reached);
    // A copy, because a callback that adds items may move the vector's storage.
    if (const auto tween = items[i].tween) {
      // An item just left behind gets one more seek, to 0: with an item at 2, going from 2.5 back
      // to 1.5 restores its start value.
      if (reached || was_reached) tween->Seek(std::max(0.0f, position - at));
    } else if (reached != was_reached) {
      items[i].callback();
    }
  }
}

void TweenState::Rewind() {
  // Goes backwards so that, where tweens share a property, the earliest one writes its start value
  // last.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    item->reached = false;
    TweenState* const tween = item->tween.get();
    if (!tween || !tween->begun || !tween->Live()) continue;
    tween->finished = false;
    tween->loops_done = 0;
    tween->Rewind();
    if (tween->apply) tween->apply(0);
  }
}

void TweenState::Kill() {
  // The flag is set first, so a kill from within the callbacks returns here. With a target gone,
  // nothing is undone or called.
  if (std::exchange(ended, true) || !TargetsLive()) return;
  if (undo && begun) undo();
  for (size_t i = 0; i < items.size(); ++i) {
    if (const auto tween = items[i].tween) tween->Kill();
  }
  on_kill();
}

}  // namespace engine::internal
