/*
 * Shows or hides the stage, and either way moves the stool to `StoolPositions[2]`, which must
 * exist.
 */
#include "character/vip_stage_controller.h"

#include "foundation/utils.h"

namespace salon {

void VipStageController::EnableStage(bool check) {
  constexpr int kEndPose = 2;
  EnvContainer->SetActive(check);
  Stool->SetLocalPosition(StoolPositions.at(kEndPose));
  Utils::SetPoseNo();
}

}  // namespace salon
