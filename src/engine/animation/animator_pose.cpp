// Samples the clips that an animator plays, blends them, and writes the result to the nodes.

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using Property = Track::Property;

// Quat takes w first, while a track's Vec4 keeps it last.
Quat ToQuat(Vec4 v) { return {v.w, v.x, v.y, v.z}; }
Vec4 FromQuat(Quat q) { return {q.x, q.y, q.z, q.w}; }

Vec4 Mix(Property property, Vec4 a, Vec4 b, float share) {
  if (share >= 1) return b;
  return property == Property::Rotation ? FromQuat(Lerp(ToQuat(a), ToQuat(b), share)) : a + (b - a) * share;
}

// Finds the first key later than `time`; before the first key and after the last, the end value
// holds. With keys at 0, 1 and 2 s, a time of 1.25 gives next = 2 and blends a quarter of the way
// from values[1] to values[2]. A track without values must not come here; Bind gives it -1.
Vec4 Sample(const Track& track, float time) {
  const size_t next = std::upper_bound(track.times.begin(), track.times.end(), time) - track.times.begin();
  if (next == 0) return track.values.front();
  if (next == track.times.size()) return track.values.back();
  const float share = InverseLerp(track.times[next - 1], track.times[next], time);
  return Mix(track.property, track.values[next - 1], track.values[next], share);
}

Vec4 RestValue(const Node& node, const Track& track) {
  switch (track.property) {
    case Property::Position:
      return {node.LocalPosition(), 0};
    case Property::Rotation:
      return FromQuat(node.LocalRotation());
    case Property::Scale:
      return {node.LocalScale(), 0};
    // A custom property can only be written, so the track's first key serves as its rest value.
    case Property::Custom:
      break;
  }
  return track.values.front();
}

/// `value` moved by `amount` times what `pose` differs from `rest`.
Vec4 Leaned(Property property, Vec4 value, Vec4 rest, Vec4 pose, float amount) {
  if (property != Property::Rotation) return value + (pose - rest) * amount;
  // conjugate(rest) * pose is the turn that leads from rest to pose, and slerp takes `amount` of
  // it. A difference of 40 degrees at 0.5 adds 20 degrees.
  return FromQuat(ToQuat(value) * glm::slerp(kNoRotation, glm::conjugate(ToQuat(rest)) * ToQuat(pose), amount));
}

}  // namespace

// Resolves a clip's nodes once and remembers the result by the clip's address, misses included.
// Clips that animate the same property of a node share a channel, which is how layers and fades
// blend over one another. The rest value is read here, before the channel is first written to the
// node.
const std::vector<int>& Animator::Bind(const Clip& clip) {
  const auto [binding, is_new] = bindings_.try_emplace(&clip);
  if (!is_new) return binding->second;
  for (const Track& track : clip.tracks) {
    const Ref<Node> node = track.node.empty() ? Ref<Node>{Owner()} : Owner()->TryFind(track.node);
    if (!node || track.values.empty()) {
      binding->second.push_back(-1);
      continue;
    }
    const auto channel = std::find_if(channels_.begin(), channels_.end(), [&](const Channel& other) {
      return other.node == node && other.property == track.property && other.write == track.write;
    });
    // For a new channel this is the old size, the index that push_back fills next. After the push
    // the iterator could no longer be used.
    binding->second.push_back(static_cast<int>(channel - channels_.begin()));
    if (channel == channels_.end()) channels_.push_back({node, track.property, track.write, RestValue(*node, track)});
  }
  return binding->second;
}

void Animator::BlendIn(const AnimatorState& state, float seconds, float weight) {
  const auto for_each_track = [this](const Clip& clip, auto blend) {
    const std::vector<int>& binding = Bind(clip);
    for (size_t i = 0; i < binding.size(); ++i) {
      if (binding[i] < 0) continue;
      Channel& channel = channels_[binding[i]];
      // The first clip to touch a channel in a pose blends over the rest value, later ones over
      // what is there.
      if (!std::exchange(channel.animated, true)) channel.value = channel.rest;
      channel.value = blend(channel, clip.tracks[i]);
    }
  };

  if (weight <= 0) return;
  if (const Clip* clip = state.clip.get()) {
    const float time = clip->loop && clip->seconds > 0 ? Repeat(seconds, clip->seconds) : seconds;
    for_each_track(*clip, [&](const Channel& channel, const Track& track) {
      return Mix(channel.property, channel.value, Sample(track, time), weight);
    });
  }
  for (const AnimatorState::Lean& lean : state.leans) {
    const float amount = GetFloat(lean.parameter) * weight;
    for_each_track(*lean.clip, [&](const Channel& channel, const Track& track) {
      return Leaned(channel.property, channel.value, channel.rest, track.values.front(), amount);
    });
  }
}

void Animator::Pose() {
  for (int layer = 0; layer < LayerCount(); ++layer) {
    const LayerRun& run = layers_[layer];
    const std::vector<AnimatorState>& states = graph_->layers[layer].states;
    if (states.empty()) continue;
    // With 0.05 s left of a 0.2 s fade this is 0.75. fade_left starts at fade_seconds and only
    // shrinks, so the divisor is above 0 whenever it is used.
    const float arrived = run.fade_left > 0 ? 1 - run.fade_left / run.fade_seconds : 1;
    const AnimatorState& current = states[run.current.state];
    // The old state holds its full weight under a clip that covers it, and fades out where there is none.
    const float leaving = arrived >= 1 ? 0 : current.clip ? 1 : 1 - arrived;
    BlendIn(states[run.previous.state], run.previous.seconds, run.weight * leaving);
    BlendIn(current, run.current.seconds, run.weight * arrived);
  }

  for (Channel& channel : channels_) {
    Node* const node = channel.node.Pointer();
    // The mark is cleared even where the node is gone, ready for the next pose. A property that no
    // clip touched this time is left as it is.
    if (!std::exchange(channel.animated, false) || !node) continue;
    switch (channel.property) {
      case Property::Position:
        node->SetLocalPosition(Vec3{channel.value});
        break;
      case Property::Rotation:
        node->SetLocalRotation(ToQuat(channel.value));
        break;
      case Property::Scale:
        node->SetLocalScale(Vec3{channel.value});
        break;
      case Property::Custom:
        channel.write(*node, channel.value);
        break;
    }
  }
}

}  // namespace engine
