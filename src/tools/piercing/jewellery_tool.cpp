/*
 * Holds the steps shared by tools that carry jewellery: resetting, starting a hold, finishing and
 * mixing an offer. A hold is ignored until the tool is all set.
 */
#include "tools/piercing/jewellery_tool.h"

#include <algorithm>

#include "character/character_controls.h"

namespace salon {

void JewelleryTool::Initialize() {
  circle->SetActive(false);
  toolHasControl = isPiercingCompleted = false;
}

void JewelleryTool::OnTapHoldStart() {
  if (!isAllSet) return;
  holdingTap = true;
  ForEachSpot(kEars, &PiercingPoint::SetColliderState);
  tween::Kill(m_Tool);
}

void JewelleryTool::Finish(const std::string& analyticsName) {
  Customer()->ResetTurnWithAnimation();
  ReportCompletion(analyticsName);
}

std::vector<Ref<Node>> JewelleryTool::ShuffledOffer(Ref<Node> wanted, Ref<Node> second, Ref<Node> third) {
  std::vector offer{wanted, second, third};
  // A draw of 1 turns {wanted, second, third} into {third, wanted, second}.
  std::rotate(offer.begin(), offer.end() - Random.Int(0, 3), offer.end());
  return offer;
}

}  // namespace salon
