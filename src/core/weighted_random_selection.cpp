/*
 * Picks an index by walking running sums of the probabilities until they reach a random draw.
 */
#include "core/weighted_random_selection.h"

#include "foundation/prelude.h"

namespace salon {

WeightedRandomSelection::WeightedRandomSelection(const std::vector<float>& probabilities) {
  if (probabilities.empty()) throw Fault{"Nothing to select"};
  for (const float probability : probabilities) options.push_back({static_cast<int>(options.size()), probability});
}

int WeightedRandomSelection::GetRandomValue(std::span<const RandomSelection> selections) {
  return ValueAt(selections, Random.Float());
}

int WeightedRandomSelection::ValueAt(std::span<const RandomSelection> selections, float draw) {
  if (selections.empty()) throw Fault{"Nothing to select"};
  float sum = 0;
  for (const RandomSelection& selection : selections) {
    sum += selection.probability;
    // With 0.2, 0.5 and 0.3, a draw of 0.6 passes 0.2 and stops at 0.7, giving index 1.
    if (draw <= sum) return selection.index;
  }
  // Rounding can leave the total just below the draw.
  return selections.back().index;
}

}  // namespace salon
