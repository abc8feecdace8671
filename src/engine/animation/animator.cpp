// The animator's state machines. animator_pose.cpp turns their states into a pose.

#include "engine/animation/animator.h"

#include "engine/scene/node.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// Filled by OnEnable, emptied by OnDisable and walked once by each UpdateAnimators call. An
// animator that is not in here moves only when something calls Advance on it.
RunGlobal<std::vector<Ref<Animator>>> running;

int IndexOfState(const AnimatorLayer& layer, std::string_view name) {
  for (size_t i = 0; i < layer.states.size(); ++i) {
    if (layer.states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// A state without a clip lasts a second, so that transitions can be timed from it.
float LengthOf(const AnimatorState& state) { return state.clip && state.clip->seconds > 0 ? state.clip->seconds : 1; }

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorGraph> graph) : graph_{std::move(graph)} { Restart(); }

// Rebuilds one run for each layer of the graph, so layers_ and graph_->layers share an index. Each
// run begins in state 0 and fresh, so on_enter fires again at the next Advance. channels_ and
// bindings_ stay, and with them the rest values.
void Animator::Restart() {
  layers_.clear();
  for (const AnimatorLayer& layer : graph_->layers) layers_.push_back({.weight = layer.weight});
  parameters_.clear();
  for (const auto& [name, value] : graph_->defaults) parameters_[name].value = value;
}

void Animator::OnEnable() { running.emplace_back(this); }

void Animator::OnDisable() {
  std::erase(running, this);
  if (!Owner()->ActiveInHierarchy()) Restart();
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalized_time) {
  CrossFade(state, 0, layer, normalized_time);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, std::optional<float> normalized_time) {
  for (int i = 0; i < LayerCount(); ++i) {
    const int index = layer == kAnyLayer || layer == i ? IndexOfState(graph_->layers[i], state) : -1;
    if (index < 0) continue;
    if (normalized_time || index != layers_[i].current.state) Enter(i, index, seconds, normalized_time.value_or(0));
    return;
  }
}

void Animator::SetFloat(std::string_view name, float value) { parameters_[std::string{name}].value = value; }

// Marks the parameter as a trigger. SetFloat changes only the value, so the mark lasts until
// Restart.
void Animator::SetTrigger(std::string_view name) { parameters_[std::string{name}] = {.value = 1, .trigger = true}; }

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second.value;
}

int Animator::LayerIndex(std::string_view name) const {
  for (int i = 0; i < LayerCount(); ++i) {
    if (graph_->layers[i].name == name) return i;
  }
  return -1;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < LayerCount()) layers_[layer].weight = Clamp01(weight);
}

const AnimatorState& Animator::StateOf(int layer) const {
  return graph_->layers.at(layer).states.at(layers_[layer].current.state);
}

float Animator::NormalizedTime(int layer) const { return layers_.at(layer).current.seconds / StateSeconds(layer); }

float Animator::StateSeconds(int layer) const { return LengthOf(StateOf(layer)); }

// What was playing becomes the state faded from, so a fade cut short by another drops its older
// state at once. A normalized_time of 0.5 in a 2 s clip starts at 1 s. With a fade of 0, fade_left
// is 0 too and Pose shows the new state alone.
void Animator::Enter(int layer, int state, float fade_seconds, float normalized_time) {
  LayerRun& run = layers_[layer];
  run.previous = run.current;
  run.current = {.state = state, .seconds = normalized_time * LengthOf(graph_->layers[layer].states[state])};
  run.fade_seconds = run.fade_left = fade_seconds;
}

// The first transition that holds wins, so their order is their priority.
bool Animator::TryTransitions(int layer, const std::vector<Transition>& transitions) {
  for (const Transition& transition : transitions) {
    if (transition.after && NormalizedTime(layer) < *transition.after) continue;
    // A parameter that nobody set reads as 0, so a condition with equals 0 holds from the start.
    if (!transition.when.empty() && GetFloat(transition.when) != transition.equals) continue;
    const int state = IndexOfState(graph_->layers[layer], transition.to);
    const auto parameter = parameters_.find(transition.when);
    const bool triggered = parameter != parameters_.end() && parameter->second.trigger;
    // A condition that goes on holding must not restart its state every frame.
    if (state < 0 || (state == layers_[layer].current.state && !triggered && !transition.after)) continue;
    if (triggered) parameter->second.value = 0;
    Enter(layer, state, transition.fade_seconds, 0);
    return true;
  }
  return false;
}

// Raises the events in (from, to], or with `from` itself when the state is fresh, at most once
// each per call. A loop's clock is not wrapped, so an event is moved to its last pass: in a 2 s
// loop, an event at 0.5 and a step from 4.4 to 4.6 give passes = floor(4.1 / 2) = 2 and the time
// 4.5, which lies inside.
void Animator::RaiseEvents(const Clip& clip, float from, float to, bool include_from) {
  for (const ClipEvent& event : clip.events) {
    const float passes = clip.loop && clip.seconds > 0 ? std::floor((to - event.time) / clip.seconds) : 0;
    const float time = event.time + std::max(passes, 0.0f) * clip.seconds;
    if (time > to || time < from || (time == from && !include_from)) continue;
    for (const Ref<Component>& component : Owner()->Components()) {
      if (component) Guarded(component.Id(), [&] { component->OnClipEvent(event.name); });
    }
  }
}

void Animator::Advance(float seconds) {
  seconds *= speed;
  for (int layer = 0; layer < LayerCount(); ++layer) {
    const AnimatorLayer& graph = graph_->layers[layer];
    if (graph.states.empty()) continue;
    if (!TryTransitions(layer, graph.from_any_state)) TryTransitions(layer, StateOf(layer).transitions);

    LayerRun& run = layers_[layer];
    // Looked up after the transitions, so a state entered by one of them already plays this step
    // from its start.
    const AnimatorState& state = StateOf(layer);
    const float from = run.current.seconds;
    const float to = run.current.seconds += seconds * state.speed;
    const bool fresh = std::exchange(run.current.fresh, false);
    // Taken before the callbacks, which may switch states or weights. After on_enter, only locals
    // and the graph are read for this layer.
    const bool heard = run.weight > 0;
    run.previous.seconds += seconds * graph.states[run.previous.state].speed;
    run.fade_left = std::max(0.0f, run.fade_left - seconds);
    if (fresh && state.on_enter) state.on_enter(*this);
    if (heard && state.clip) RaiseEvents(*state.clip, from, to, fresh);
  }
  Pose();
}

void internal::UpdateAnimators() {
  // A copy, since the callbacks under Advance may enable or disable animators and so change
  // `running`. Those that are gone or stopped by then are skipped.
  for (const Ref<Animator>& animator : std::vector<Ref<Animator>>{running}) {
    if (!animator || !animator->IsRunning()) continue;
    Guarded(animator.Id(), [&] { animator->Advance(animator->unscaled ? Time.UnscaledDelta() : Time.Delta()); });
  }
}

}  // namespace engine
