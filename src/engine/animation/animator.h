#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

class Animator;

/// A way out of a state. It is taken when all that it names holds.
struct Transition {
  std::string to;
  /// The state must have played this far, in lengths of its clip.
  std::optional<float> after;
  /// A parameter that must equal `equals` (true and a set trigger are 1). Taking the transition resets a trigger.
  std::string when;
  float equals = 1;
  float fade_seconds = 0.15f;
};

struct AnimatorState {
  std::string name;
  /// Null animates nothing, so lower layers show through.
  std::shared_ptr<const Clip> clip;
  float speed = 1;
  std::vector<Transition> transitions;
  std::function<void(Animator&)> on_enter;

  /// Clips that are added on top, each as strongly as a float parameter says: what a clip's first pose differs from
  /// the rest pose, times the parameter.
  struct Lean {
    std::string parameter;
    std::shared_ptr<const Clip> clip;
  };
  std::vector<Lean> leans;
};

/// A state machine whose pose is blended over the layers before it, for the properties that its clips animate.
struct AnimatorLayer {
  std::string name;
  float weight = 1;
  /// The first is the default state.
  std::vector<AnimatorState> states;
  std::vector<Transition> from_any_state;
};

/// Shared by all animators that behave alike.
struct AnimatorGraph {
  std::vector<AnimatorLayer> layers;
  /// Parameters that do not start at 0.
  std::map<std::string, float, std::less<>> defaults;
};

/// Poses the nodes below its own from clips. It writes only what the playing clips animate.
/// Disabling it freezes the pose; reactivating its node restarts the default states and resets the parameters.
class Animator : public Component {
 public:
  static constexpr int kAnyLayer = -1;

  explicit Animator(std::shared_ptr<const AnimatorGraph> graph);

  float speed = 1;
  /// Runs while the time scale is 0.
  bool unscaled = false;

  /// Switches to `state` in the first layer that has it; an unknown state is ignored. Without `normalized_time`, a
  /// state that is playing already goes on undisturbed.
  void Play(std::string_view state, int layer = kAnyLayer, std::optional<float> normalized_time = {});
  void CrossFade(std::string_view state, float seconds, int layer = kAnyLayer,
                 std::optional<float> normalized_time = {});
  /// Advances by `seconds` and poses the nodes at once.
  void Advance(float seconds);
  /// Back to the default states and parameters.
  void Restart();

  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  int LayerCount() const { return static_cast<int>(layers_.size()); }
  /// -1 if there is none of that name.
  int LayerIndex(std::string_view name) const;
  float LayerWeight(int layer) const { return layers_.at(layer).weight; }
  /// An unknown layer is ignored.
  void SetLayerWeight(int layer, float weight);

  /// The state that is playing, or being faded to.
  const std::string& CurrentState(int layer = 0) const { return StateOf(layer).name; }
  /// How far the current state has played, in lengths of its clip; it grows past 1.
  float NormalizedTime(int layer = 0) const;
  /// The length of the current state's clip.
  float StateSeconds(int layer = 0) const;
  bool IsFading(int layer = 0) const { return layers_.at(layer).fade_left > 0; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playing {
    int state = 0;
    float seconds = 0;
    bool fresh = true;  // Not advanced yet, so an event at its very start is still to come.
  };
  struct LayerRun {
    float weight = 1;
    Playing current;
    Playing previous;
    float fade_seconds = 0;
    float fade_left = 0;
  };
  struct Parameter {
    float value = 0;
    bool trigger = false;
  };
  /// A property that some clip animates.
  struct Channel {
    Ref<Node> node;
    Track::Property property;
    void (*write)(Node&, Vec4);
    Vec4 rest;
    Vec4 value{0};
    bool animated = false;
  };

  const AnimatorState& StateOf(int layer) const;
  void Enter(int layer, int state, float fade_seconds, float normalized_time);
  bool TryTransitions(int layer, const std::vector<Transition>& transitions);
  void RaiseEvents(const Clip& clip, float from, float to, bool include_from);
  const std::vector<int>& Bind(const Clip& clip);
  void BlendIn(const AnimatorState& state, float seconds, float weight);
  void Pose();

  std::shared_ptr<const AnimatorGraph> graph_;
  std::vector<LayerRun> layers_;
  std::map<std::string, Parameter, std::less<>> parameters_;
  std::vector<Channel> channels_;
  std::map<const Clip*, std::vector<int>> bindings_;  // For each track its channel, or -1.
};

namespace internal {
void UpdateAnimators();
}

}  // namespace engine
