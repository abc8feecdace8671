#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/run_global.h"
#include "engine/math/math.h"

namespace engine {

/// A small generator that gives the same draws on every platform.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) : state_{seed} {}

  void Seed(uint64_t seed) { state_ = seed; }
  /// A whole number from `min` up to, but not including, `max`; `min` when there is none.
  int Int(int min, int max);
  /// A number from `min` to `max`, both included.
  float Float(float min = 0, float max = 1);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

  /// One of `items`, which throws when there are none.
  template <class List>
  decltype(auto) Pick(List& items) {
    return items.at(Int(0, static_cast<int>(std::size(items))));
  }

  template <class List>
  void Shuffle(List& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Int(0, i + 1)]);
  }

 private:
  uint32_t Next();

  uint64_t state_;
};

/// The run's source. What only matters when drawn uses a source of its own, so that a run is the same drawn or not.
inline RunGlobal<RandomSource> Random;

}  // namespace engine
