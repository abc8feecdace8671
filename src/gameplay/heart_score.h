#pragma once

#include <map>

#include "gameplay/tool_type.h"

namespace salon {

/// How well one visit went. Tools register the actions that can earn a heart (the collectors) when a level loads, and
/// report each one that the player achieves.
class HeartScore {
 public:
  void AddCollectors(int collectors) { _totalHeartCollectors += collectors; }
  void CountAchieved() { ++_heartsCollectedBy; }
  /// The hearts that one collector is worth, and what missing one costs.
  int HeartsPerCollector() const;
  int Penalty() const;
  /// From 40 to 100; 100 for a level without collectors.
  int Score() const;

  /// The first value for a step stands.
  void SetSatisfaction(ToolType toolType, float satisfaction) {
    _toolSatisfactionLevel.emplace(toolType, satisfaction);
  }
  /// The mean over the steps that reported one; 0 before any did.
  float Satisfaction() const;
  int StarsForSatisfaction() const;

 private:
  int _totalHeartCollectors = 0;
  int _heartsCollectedBy = 0;
  std::map<ToolType, float> _toolSatisfactionLevel;
};

}  // namespace salon
