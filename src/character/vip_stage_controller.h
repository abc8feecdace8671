#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace salon {

/// The photo stage that replaces the salon at the end of a level.
class VipStageController : public Component {
 public:
  Ref<Node> EnvContainer;
  Ref<Node> Stool;
  /// Where the stool stands for each end pose.
  std::vector<Vec3> StoolPositions;

  void EnableStage(bool check);
};

}  // namespace salon
