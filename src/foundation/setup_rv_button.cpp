/*
 * Switches a button's icon, title and extra nodes for its two uses.
 */
#include "foundation/setup_rv_button.h"

#include "engine/ui/widget.h"

namespace salon {

void SetupRVButton::setupButton(bool forced) {
  rvIcon->SetActive(!forced);
  if (title) {
    // Taken once, before the title first moves, so its x can be restored.
    if (!defalutPos) defalutPos = title->AnchoredPosition();
    title->SetAnchoredPosition({forced ? 0 : defalutPos->x, defalutPos->y});
  }
  if (!forced) return;
  if (skip) skip->SetActive(false);
  for (const Ref<Node>& node : turnOffObjs) node->SetActive(false);
}

}  // namespace salon
