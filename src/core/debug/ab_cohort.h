#pragma once

#include <string>

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace salon {

/// Moves the tester into another experiment group. That wipes her progress and quits the game.
class AbCohort : public Component {
 public:
  enum class Cohorts { Default, CurrentToolOrder, NewToolOrder, OldToolOrder };

  struct CohortData {
    std::string AB_EXPERIMENT_GROUP;
    std::string AB_META_FILE_NAME;
  };

  /// A button with a label.
  Ref<Node> ButtonPrefab;
  Ref<Node> ButtonsContainer;
  Ref<Text> remoteMetaName;
  Ref<Text> metaName;

  static CohortData GetCohortData(Cohorts cohort);
  void SetCohort(const CohortData& data);

  void OnCreate() override;

 private:
  void SetUpABVars();
};

}  // namespace salon
