/*
 * Gathers a clip through chained calls, each of which appends a track or an event to the one clip
 * under construction or sets it looping. Bake turns eased keys into dense linear samples, and a
 * pack function gives each sample the Vec4 layout that tracks hold. The clip's length is what the
 * constructor was given, not what the keys reach.
 */
#include "engine/animation/clip_builder.h"

#include "engine/time/clock.h"

namespace engine {
namespace {

// Tracks are linear, so eases are baked at twice the frame rate.
template <class T, class Pack>
Track Bake(Track track, const std::vector<Key<T>>& keys, Pack pack) {
  // Keys must ascend in time. The first is paired with itself, which gives samples = 1 and t = 1,
  // so it is written once. Later pairs start at sample 1 because the key before is already there;
  // keys half a second apart give kFramesPerSecond samples.
  for (size_t i = 0; i < keys.size(); ++i) {
    const Key<T>& from = keys[i == 0 ? 0 : i - 1];
    const Key<T>& to = keys[i];
    const int samples = std::max(1, RoundToInt((to.time - from.time) * kFramesPerSecond * 2));
    for (int sample = 1; sample <= samples; ++sample) {
      const float t = static_cast<float>(sample) / static_cast<float>(samples);
      track.times.push_back(glm::mix(from.time, to.time, t));
      // Mixed before packing: angles from 0 to 720 turn twice, whereas as quaternions both ends
      // would be the same rotation.
      track.values.push_back(pack(glm::mix(from.value, to.value, Eased(to.ease, t))));
    }
  }
  return track;
}

Vec4 PackVector(Vec3 vector) { return {vector, 0}; }
// Fills all components, so one number scales x, y and z alike.
Vec4 PackNumber(float number) { return Vec4{number}; }
Vec4 PackAngles(Vec3 degrees) {
  const Quat rotation = Euler(degrees);
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace

ClipBuilder& ClipBuilder::Looping() {
  clip_.loop = true;
  return *this;
}

ClipBuilder& ClipBuilder::Position(std::string node, const std::vector<Key<Vec3>>& keys) {
  clip_.tracks.push_back(Bake({std::move(node), Track::Property::Position}, keys, PackVector));
  return *this;
}

ClipBuilder& ClipBuilder::Rotation(std::string node, const std::vector<Key<Vec3>>& keys) {
  clip_.tracks.push_back(Bake({std::move(node), Track::Property::Rotation}, keys, PackAngles));
  return *this;
}

ClipBuilder& ClipBuilder::Scale(std::string node, const std::vector<Key<float>>& keys) {
  clip_.tracks.push_back(Bake({std::move(node), Track::Property::Scale}, keys, PackNumber));
  return *this;
}

ClipBuilder& ClipBuilder::ScaleAxes(std::string node, const std::vector<Key<Vec3>>& keys) {
  clip_.tracks.push_back(Bake({std::move(node), Track::Property::Scale}, keys, PackVector));
  return *this;
}

ClipBuilder& ClipBuilder::Number(std::string node, void (*write)(Node&, Vec4), const std::vector<Key<float>>& keys) {
  clip_.tracks.push_back(Bake({std::move(node), Track::Property::Custom, {}, {}, write}, keys, PackNumber));
  return *this;
}

ClipBuilder& ClipBuilder::Vector(std::string node, void (*write)(Node&, Vec4), const std::vector<Key<Vec4>>& keys) {
  clip_.tracks.push_back(Bake({std::move(node), Track::Property::Custom, {}, {}, write}, keys, std::identity{}));
  return *this;
}

ClipBuilder& ClipBuilder::Event(float time, std::string name) {
  clip_.events.push_back({time, std::move(name)});
  return *this;
}

}  // namespace engine
