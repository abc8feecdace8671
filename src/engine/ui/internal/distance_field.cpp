/*
 * Computes exact distances in two passes of a one-dimensional transform, first down the columns
 * and then along the rows, so the cost grows with the number of cells and not with the distances.
 * One grid measures to the nearest uncovered cell, another to the nearest covered one, and
 * `SignedDistances` joins them by sign.
 */
#include "engine/ui/internal/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFar = 1e9f;

/// Replaces each value of a line by the lowest of the parabolas rooted at all its values.
class LineTransform {
 public:
  explicit LineTransform(int longest) : values_(longest), roots_(longest), borders_(longest + 1) {}

  void Apply(float* line, int count, int stride) {
    for (int i = 0; i < count; ++i) values_[i] = line[i * stride];
    int last = 0;
    roots_[0] = 0;
    borders_[0] = -kFar;
    // `roots_` holds the parabolas that are lowest somewhere, from left to right, and `borders_`
    // where each takes over. A newcomer that crosses the last one at or before that one's own
    // start hides it completely, so it is dropped.
    for (int i = 1; i < count; ++i) {
      while (last > 0 && Crossing(roots_[last], i) <= borders_[last]) --last;
      borders_[last + 1] = Crossing(roots_[last], i);
      roots_[++last] = i;
    }
    for (int i = 0, current = 0; i < count; ++i) {
      while (current < last && borders_[current + 1] < static_cast<float>(i)) ++current;
      const int root = roots_[current];
      line[i * stride] = values_[root] + static_cast<float>((i - root) * (i - root));
    }
  }

 private:
  // Where the two parabolas are equal. Value 0 at 0 and value 4 at 2 give (4 - 0 + 4 - 0) / 4 = 2,
  // where both are 4.
  float Crossing(int left, int right) const {
    return (values_[right] - values_[left] + static_cast<float>(right * right - left * left)) /
           static_cast<float>(2 * (right - left));
  }

  std::vector<float> values_;
  std::vector<int> roots_;
  std::vector<float> borders_;
};

std::vector<float> SquaredDistancesTo(bool covered, const std::vector<uint8_t>& coverage, int width, int height) {
  std::vector<float> grid(coverage.size());
  for (size_t i = 0; i < grid.size(); ++i) grid[i] = (coverage[i] >= 128) == covered ? 0 : kFar;
  LineTransform transform(std::max(width, height));
  // The rows start from the columns' results, which adds the horizontal square to the vertical
  // one.
  for (int x = 0; x < width; ++x) transform.Apply(&grid[x], height, width);
  for (int y = 0; y < height; ++y) transform.Apply(&grid[y * width], width, 1);
  return grid;
}

}  // namespace

std::vector<float> SignedDistances(const std::vector<uint8_t>& coverage, int width, int height) {
  std::vector<float> distances = SquaredDistancesTo(false, coverage, width, height);
  const std::vector<float> outside = SquaredDistancesTo(true, coverage, width, height);
  // The edge runs between cell centres, half a cell from either.
  for (size_t i = 0; i < distances.size(); ++i) {
    // A covered cell right beside an uncovered one gets 1 - 0.5 = 0.5, and its neighbour 0.5 - 1 =
    // -0.5.
    distances[i] = coverage[i] >= 128 ? std::sqrt(distances[i]) - 0.5f : 0.5f - std::sqrt(outside[i]);
  }
  return distances;
}

}  // namespace engine
