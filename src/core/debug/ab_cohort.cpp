/*
 * Builds one button for each experiment group and shows the group and table in force. A press goes
 * through `SetCohort`, which replaces all settings with those of the new group and asks the game
 * to quit, so the choice is picked up at the next launch.
 */
#include "core/debug/ab_cohort.h"

#include "core/game_const.h"
#include "engine/frame.h"
#include "engine/storage/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace salon {
namespace {

constexpr const char* kGroupKey = "experiment_group";
constexpr const char* kMetaFileKey = "ab_meta_file";

}  // namespace

AbCohort::CohortData AbCohort::GetCohortData(Cohorts cohort) {
  switch (cohort) {
    case Cohorts::CurrentToolOrder:
      return {"CurrentToolOrder", "metaDataMoreStencils"};
    case Cohorts::NewToolOrder:
      return {"NewToolOrder", "metaDataNewToolOrder"};
    case Cohorts::OldToolOrder:
      return {"OldToolOrder", "metaDataOldToolOrder"};
    case Cohorts::Default:
      break;
  }
  return {"Defualt", "metaData"};
}

void AbCohort::OnCreate() {
  using enum Cohorts;
  for (const Cohorts cohort : {Default, CurrentToolOrder, NewToolOrder, OldToolOrder}) {
    const CohortData data = GetCohortData(cohort);
    const Ref<Node> button = Clone(ButtonPrefab, ButtonsContainer);
    button->GetInChildren<Text>()->text = data.AB_EXPERIMENT_GROUP;
    // `data` is captured by value because the loop variable is gone by the time the button is
    // pressed.
    button->Get<Button>()->OnClick.Add(this, [this, data] {
      SetCohort(data);
      SetUpABVars();
    });
  }
  SetUpABVars();
}

void AbCohort::SetUpABVars() {
  // The stored name comes first; `GameConst` fills in when nothing is stored.
  remoteMetaName->text = "ExperimentGroup:" + Settings.GetString(kGroupKey, GameConst.AB_EXPERIMENT_GROUP);
  metaName->text = "metaName:" + Settings.GetString(kMetaFileKey, GameConst.AB_META_FILE_NAME);
}

void AbCohort::SetCohort(const CohortData& data) {
  constexpr float kSecondsBeforeQuit = 0.5f;
  // Must come before the writes below, which it would otherwise erase.
  Settings.DeleteAll();
  // The key that `ABTestConfigManager` tests for stored values. With it set, the next launch loads
  // this group and does not take a new one from the service.
  Settings.SetString("KeyUserGroup", data.AB_EXPERIMENT_GROUP);
  Settings.SetString(kGroupKey, data.AB_EXPERIMENT_GROUP);
  Settings.SetString(kMetaFileKey, data.AB_META_FILE_NAME);
  Settings.SetString("remove_unlock_tool_ad", "0");
  Settings.SetString("ab_inters_enabled_on_game_init", "");
  Settings.SetString("ab_inters_enabled_in_tool_steps", "");
  // The delay lets this call return, so the button's handler can still refresh the labels.
  tween::DelayedCall(this, kSecondsBeforeQuit, RequestQuit);
}

}  // namespace salon
