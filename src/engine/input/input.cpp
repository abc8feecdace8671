/*
 * Turns queued window events into one state per frame and hands the pointer's press and release
 * edges to physics steps. Sample clears the per-frame values, then applies events in order until
 * one would hide an edge of this frame; that event and those behind it stay queued. Edges also go
 * into a separate list that BeginStep empties one at a time, so a frame without a step leaves them
 * for a later one.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/time/clock.h"

namespace engine {

bool InputState::Pressed() const { return (Time.InStep() ? step_edge_ : frame_edge_) == Edge::Press; }

bool InputState::Released() const { return (Time.InStep() ? step_edge_ : frame_edge_) == Edge::Release; }

bool InputState::KeyPressed(std::string_view name) const {
  return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

void InputState::Sample() {
  // Must come before the loop below, which marks the remaining touches Stationary and would bring
  // a lifted finger back to life.
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) touch = {touch.finger, touch.position, Vec2{0}, TouchPhase::Stationary};
  pointer_delta_ = Vec2{0};
  frame_edge_ = Edge::None;
  wheel_ = 0;
  typed_.clear();
  keys_.clear();
  // Edges that came while physics stood still belong to whatever stopped it.
  if (Time.Scale() == 0) unstepped_edges_.clear();

  Divert();
  size_t taken = 0;
  while (taken < queue_.size() && Apply(queue_[taken])) ++taken;
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(taken));
}

// The FocusLost queued here is the only event left for this state, so its held fingers lift, while
// the nested state samples the real events. Leaving modal drops the nested state with whatever it
// still had queued.
void InputState::Divert() {
  if (!modal_) return diverted_.reset();
  if (!diverted_) diverted_ = std::make_unique<InputState>();
  for (InputEvent& event : std::exchange(queue_, {})) diverted_->Push(std::move(event));
  diverted_->Sample();
  Push({.kind = InputEvent::Kind::FocusLost});
}

void InputState::BeginStep() {
  step_edge_ = unstepped_edges_.empty() ? Edge::None : unstepped_edges_.front();
  if (!unstepped_edges_.empty()) unstepped_edges_.erase(unstepped_edges_.begin());
}

// Returns false for an event that must wait for the next frame, because it would hide an edge of this one.
bool InputState::Apply(const InputEvent& event) {
  const auto touch =
      std::find_if(touches_.begin(), touches_.end(), [&](const Touch& other) { return other.finger == event.finger; });
  const bool down = touch != touches_.end() && touch->phase != TouchPhase::Ended;
  switch (event.kind) {
    case InputEvent::Kind::Down:
      if (down || (held_ && !multi_touch_)) return true;
      // The finger's Ended touch is still listed, or the pointer was released in this frame, so
      // the new press waits for the next Sample.
      if (touch != touches_.end() || frame_edge_ == Edge::Release) return false;
      touches_.push_back({event.finger, event.position, Vec2{0}, TouchPhase::Began});
      if (!held_) {
        pointer_finger_ = event.finger;
        pointer_ = event.position;
        pointer_delta_ = Vec2{0};
        SetEdge(Edge::Press);
      }
      return true;
    case InputEvent::Kind::Move:
    case InputEvent::Kind::Up:
      if (!down) {
        if (touches_.empty()) MovePointer(event.position);
        return true;
      }
      // When Down and Up arrive together, the Down applies now and the Up in the next frame, after
      // Sample has turned Began into Stationary.
      if (touch->phase == TouchPhase::Began) return false;
      if (event.position != touch->position) touch->phase = TouchPhase::Moved;
      touch->delta += event.position - std::exchange(touch->position, event.position);
      if (event.finger == pointer_finger_) MovePointer(event.position);
      return event.kind == InputEvent::Kind::Move || Lift(*touch);
    case InputEvent::Kind::FocusLost:
      return std::all_of(touches_.begin(), touches_.end(), [this](Touch& each) { return Lift(each); });
    case InputEvent::Kind::Wheel:
      wheel_ += event.wheel;
      return true;
    case InputEvent::Kind::Text:
      typed_ += event.text;
      return true;
    case InputEvent::Kind::Key:
      keys_.push_back(event.text);
      return true;
  }
  return true;
}

bool InputState::Lift(Touch& touch) {
  if (touch.phase == TouchPhase::Began) return false;
  if (std::exchange(touch.phase, TouchPhase::Ended) == TouchPhase::Ended || touch.finger != pointer_finger_)
    return true;
  const auto next = std::find_if(touches_.begin(), touches_.end(),
                                 [](const Touch& other) { return other.phase != TouchPhase::Ended; });
  if (next == touches_.end()) {
    SetEdge(Edge::Release);
  } else {
    // The pointer jumps to the oldest finger still down without adding to the delta, so the
    // handover looks like neither a drag nor an edge.
    pointer_finger_ = next->finger;
    pointer_ = next->position;
  }
  return true;
}

void InputState::MovePointer(Vec2 position) { pointer_delta_ += position - std::exchange(pointer_, position); }

void InputState::SetEdge(Edge edge) {
  held_ = edge == Edge::Press;
  frame_edge_ = edge;
  unstepped_edges_.push_back(edge);
}

}  // namespace engine
