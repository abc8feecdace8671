#pragma once

#include <span>
#include <vector>

namespace salon {

struct RandomSelection {
  int index;
  float probability;
};

/// Draws an index with given probabilities.
class WeightedRandomSelection {
 public:
  /// Option i has index i. Throws a `Fault` when there is none.
  explicit WeightedRandomSelection(const std::vector<float>& probabilities);

  int GetRandomValue() const { return GetRandomValue(options); }
  static int GetRandomValue(std::span<const RandomSelection> selections);
  /// The first option whose running sum reaches `draw`; the last if none does.
  static int ValueAt(std::span<const RandomSelection> selections, float draw);

  std::vector<RandomSelection> options;
};

}  // namespace salon
