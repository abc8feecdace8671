/*
 * Creates tweens and sequences, sets their options and advances them once per update. The list
 * here owns the states while handles hold weak pointers, so a call on a handle whose state is gone
 * does nothing. UpdateTweens moves the states with Seek and erases the dead ones after its loop,
 * which keeps the list steady while callbacks run. A tween put into a sequence is marked as
 * nested: the sequence then owns and seeks it, and the list drops it.
 */
#include "engine/time/tween.h"

#include "engine/time/clock.h"
#include "engine/time/scheduler.h"
#include "engine/time/tween_state.h"

namespace engine {

using internal::TweenState;

namespace {

RunGlobal<std::vector<std::shared_ptr<TweenState>>> tweens;

// Nested tweens are left to their sequence, and Live leaves out those that have ended but are not
// erased yet.
bool RunsOn(const TweenState& state, ObjectId target) {
  return (state.target == target || state.second_target == target) && !state.nested && state.Live();
}

// A snapshot: the callbacks of a kill may start new tweens, which are not meant.
std::vector<Tween> TweensOf(const Ref<Object>& target) {
  std::vector<Tween> found;
  // Tweens made without a target hold the id that a null target gives, and would be found by it.
  if (!target) return found;
  for (const auto& state : tweens) {
    if (RunsOn(*state, target.Id())) found.emplace_back(state);
  }
  return found;
}

// Hands the handle back even when the state is gone, so that a chain of options can go on without
// effect.
template <class Change>
Tween With(const std::weak_ptr<TweenState>& handle, Change change) {
  if (const auto state = handle.lock()) change(*state);
  return Tween{handle};
}

// Items stay in order of time, and of insertion at equal times.
void AddItem(TweenState& sequence, TweenState::Item item, float seconds) {
  // The sequence grows to cover the item: at length 2, an item of 1 second at 1.5 makes it 2.5,
  // while one at 0.5 leaves it at 2.
  sequence.seconds = std::max(sequence.seconds, item.at + seconds);
  const auto later = std::upper_bound(sequence.items.begin(), sequence.items.end(), item.at,
                                      [](float at, const TweenState::Item& other) { return at < other.at; });
  sequence.items.insert(later, std::move(item));
}

}  // namespace

std::shared_ptr<TweenState> internal::NewTween(const Ref<Object>& target, float seconds) {
  const auto state = std::make_shared<TweenState>();
  state->target = target.Id();
  // A negative length becomes 0, and such a tween completes on its first seek past the delay.
  state->seconds = std::max(seconds, 0.0f);
  tweens.push_back(state);
  return state;
}

void internal::UpdateTweens() {
  const size_t count = tweens.size();  // Those made by a callback start with the next update.
  for (size_t i = 0; i < count; ++i) {
    TweenState& state = *tweens[i];
    // A scaled tween is not sought at all at time scale 0, so its update callback rests too.
    if (state.nested || state.paused || (!state.unscaled && Time.Scale() == 0)) continue;
    try {
      state.Seek(state.time + (state.unscaled ? Time.UnscaledDelta() : Time.Delta()));
    } catch (const std::exception& fault) {
      // Sets the flag without Kill, so a tween that throws gets neither its undo nor its kill
      // callback.
      state.ended = true;
      ReportFault(state.target, fault);
    }
  }
  std::erase_if(tweens, [](const auto& state) { return state->nested || !state->Live(); });
}

Tween Tween::Ease(engine::Ease ease, float overshoot) const {
  return With(state_, [&](TweenState& state) {
    state.ease = ease;
    state.overshoot = overshoot;
  });
}
Tween Tween::Curve(std::function<float(float)> curve) const {
  // A curve wins over an ease in whichever order they are set, because Show asks for the curve
  // first.
  return With(state_, [&](TweenState& state) { state.curve = std::move(curve); });
}
Tween Tween::Delay(float seconds) const {
  // Set the delay and the loops before putting the tween into a sequence, which reads the total
  // length once, on insertion.
  return With(state_, [&](TweenState& state) { state.delay = seconds; });
}
Tween Tween::Loops(int count, Loop loop) const {
  return With(state_, [&](TweenState& state) {
    // A count of -3 means forever, and 0 plays once.
    state.loops = count < 0 ? kForever : std::max(count, 1);
    state.loop = loop;
  });
}
Tween Tween::Relative() const {
  return With(state_, [](TweenState& state) { state.relative = true; });
}
Tween Tween::Unscaled() const {
  // Only UpdateTweens reads this, so within a sequence the sequence's own setting counts; the same
  // goes for pausing.
  return With(state_, [](TweenState& state) { state.unscaled = true; });
}
Tween Tween::Target(Ref<Object> target) const {
  return With(state_, [&](TweenState& state) { state.second_target = target.Id(); });
}
Tween Tween::OnStart(Callback<> callback) const {
  return With(state_, [&](TweenState& state) { state.on_start = std::move(callback); });
}
Tween Tween::OnUpdate(Callback<> callback) const {
  return With(state_, [&](TweenState& state) { state.on_update = std::move(callback); });
}
Tween Tween::OnLoop(Callback<> callback) const {
  return With(state_, [&](TweenState& state) { state.on_loop = std::move(callback); });
}
Tween Tween::OnComplete(Callback<> callback) const {
  return With(state_, [&](TweenState& state) { state.on_complete = std::move(callback); });
}
Tween Tween::OnKill(Callback<> callback) const {
  return With(state_, [&](TweenState& state) { state.on_kill = std::move(callback); });
}
Tween Tween::Pause() const {
  return With(state_, [](TweenState& state) { state.paused = true; });
}
Tween Tween::Play() const {
  return With(state_, [](TweenState& state) { state.paused = false; });
}

void Tween::Kill() const {
  if (const auto state = state_.lock()) state->Kill();
}

void Tween::Complete() const {
  const auto state = state_.lock();
  if (!state) return;
  if (state->loops != kForever) state->Seek(state->TotalSeconds());
  // Does nothing if the seek has ended the tween. It ends an endless tween, and a nested one,
  // which Seek leaves alive.
  state->Kill();
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->Live();
}

bool Tween::IsPlaying() const { return IsActive() && !state_.lock()->paused; }

Sequence Sequence::Insert(float at_seconds, const Tween& tween) const {
  const auto sequence = state_.lock();
  const auto inner = tween.state_.lock();
  // A tween that is already in a sequence is ignored, as two sequences would seek it against each
  // other.
  if (sequence && inner && !inner->nested) {
    inner->nested = true;
    AddItem(*sequence, {.at = at_seconds, .tween = inner}, static_cast<float>(inner->TotalSeconds()));
  }
  return *this;
}

// The empty interval moves the join point to the current end. At length 2, appending 3 seconds
// starts at 2 and ends at 5, and a following Join starts at 2 as well.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const {
  const auto sequence = state_.lock();
  return Insert(sequence ? sequence->last_appended_at : 0, tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto sequence = state_.lock()) {
    // The join point is the start of the interval: after a pause of 1 second at length 2, Join
    // starts at 2 but Append at 3.
    sequence->last_appended_at = sequence->seconds;
    sequence->seconds += seconds;
  }
  return *this;
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
  // Moves the join point, so that a following Join starts at the time of the callback.
  AppendInterval(0);
  const auto sequence = state_.lock();
  return InsertCallback(sequence ? sequence->seconds : 0, std::move(callback));
}

Sequence Sequence::InsertCallback(float at_seconds, Callback<> callback) const {
  if (const auto sequence = state_.lock()) AddItem(*sequence, {.at = at_seconds, .callback = std::move(callback)}, 0);
  return *this;
}

namespace tween {

Sequence NewSequence(Ref<Object> target) {
  const auto state = engine::internal::NewTween(target, 0);
  // The eased share becomes the position on the timeline, so any other ease would warp the timing
  // of the items.
  state->ease = Ease::Linear;
  return Sequence{state};
}

Tween DelayedCall(Ref<Object> target, float seconds, Callback<> callback) {
  return Tween{engine::internal::NewTween(target, seconds)}.OnComplete(std::move(callback));
}

Tween Channels(Ref<Object> target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds) {
  struct Span {
    Vec4 from, to;
  };
  // Shared by both closures: begin fills in the start value that apply reads.
  const auto span = std::make_shared<Span>(Span{to, to});
  const auto state = engine::internal::NewTween(target, seconds);
  state->begin = [span, get = std::move(get)](bool relative) {
    span->from = get();
    // An offset of 3 from a start of 2 gives an end of 5. Seek calls begin once, so the offset is
    // not added again on later loops.
    if (relative) span->to += span->from;
  };
  // At share 1 the end value is written as it is, since the interpolation could miss it by
  // rounding.
  state->apply = [span, set = std::move(set)](float share) {
    set(share == 1 ? span->to : span->from + (span->to - span->from) * share);
  };
  return Tween{state};
}

bool IsTweening(Ref<Object> target) {
  return target && std::any_of(tweens.begin(), tweens.end(), [&](auto& state) { return RunsOn(*state, target.Id()); });
}

void Kill(Ref<Object> target) {
  // A tween that an earlier callback has already ended is passed over, because its Kill returns at
  // once.
  for (const Tween& tween : TweensOf(target)) tween.Kill();
}

void KillAndComplete(Ref<Object> target) {
  for (const Tween& tween : TweensOf(target)) tween.Complete();
}

void Pause(Ref<Object> target) {
  for (const Tween& tween : TweensOf(target)) tween.Pause();
}

void Play(Ref<Object> target) {
  for (const Tween& tween : TweensOf(target)) tween.Play();
}

}  // namespace tween
}  // namespace engine
