#pragma once

#include <memory>

#include "engine/animation/clip.h"
#include "engine/time/ease.h"

namespace engine {

/// A value at a time, and the ease on the way there from the key before.
template <class T>
struct Key {
  float time;
  T value;
  Ease ease = Ease::InOutSine;
};

/// Writes a clip in code, as the interface's clips are: `ClipBuilder{0.3f}.Scale("Card", {{0, 0}, {0.3f, 1}}).Build()`.
class ClipBuilder {
 public:
  explicit ClipBuilder(float seconds) { clip_.seconds = seconds; }

  ClipBuilder& Looping();
  ClipBuilder& Position(std::string node, const std::vector<Key<Vec3>>& keys);
  /// Euler angles, which may run beyond 360.
  ClipBuilder& Rotation(std::string node, const std::vector<Key<Vec3>>& keys);
  ClipBuilder& Scale(std::string node, const std::vector<Key<float>>& keys);
  ClipBuilder& ScaleAxes(std::string node, const std::vector<Key<Vec3>>& keys);
  /// Any other property; `write` gets the number in `value.x`.
  ClipBuilder& Number(std::string node, void (*write)(Node&, Vec4 value), const std::vector<Key<float>>& keys);
  ClipBuilder& Vector(std::string node, void (*write)(Node&, Vec4 value), const std::vector<Key<Vec4>>& keys);
  ClipBuilder& Event(float time, std::string name);

  std::shared_ptr<const Clip> Build() const { return std::make_shared<Clip>(clip_); }

 private:
  Clip clip_;
};

}  // namespace engine
