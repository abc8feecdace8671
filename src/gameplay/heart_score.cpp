/*
 * Turns achieved and missed collectors into a score from 40 to 100, and reported satisfaction into
 * one to three stars.
 */
#include "gameplay/heart_score.h"

#include <algorithm>

namespace salon {
namespace {

constexpr int kBestScore = 100;
constexpr int kWorstScore = 40;

/// One collector's share of `total`, rounded up.
int Share(int total, int collectors) {
  // Avoids a division by zero; no collectors count as one.
  collectors = std::max(collectors, 1);
  return (total + collectors - 1) / collectors;
}

}  // namespace

int HeartScore::HeartsPerCollector() const { return Share(kBestScore, _totalHeartCollectors); }

int HeartScore::Penalty() const { return Share(kBestScore - kWorstScore, _totalHeartCollectors); }

int HeartScore::Score() const {
  const int missed = _totalHeartCollectors - _heartsCollectedBy;
  // With 7 collectors the penalty is 60 / 7, rounded up to 9. Missing all of them gives 100 - 63 =
  // 37, which the clamp lifts to 40.
  return std::clamp(kBestScore - Penalty() * missed, kWorstScore, kBestScore);
}

float HeartScore::Satisfaction() const {
  if (_toolSatisfactionLevel.empty()) return 0;
  float sum = 0;
  for (const auto& [type, satisfaction] : _toolSatisfactionLevel) sum += satisfaction;
  return sum / static_cast<float>(_toolSatisfactionLevel.size());
}

int HeartScore::StarsForSatisfaction() const {
  const float satisfaction = Satisfaction();
  if (satisfaction >= 0.75f) return 3;
  return satisfaction >= 0.5f ? 2 : 1;
}

}  // namespace salon
