/*
 * Raises the gift pack's click event for a press shorter than 0.12 seconds, measured from the time
 * that OnPointerDown stores.
 */
#include "meta/gift_box.h"

#include "meta/gift_pack_view.h"

namespace salon {

void GiftSelection::OnPointerDown(const PointerEvent&) { startTime = Time.Now(); }

void GiftSelection::OnPointerClick(const PointerEvent&) {
  constexpr double kLongestTapSeconds = 0.12;
  const double held = Time.Now() - startTime;
  if (held >= kLongestTapSeconds) return;
  giftPackView->OnGiftClickEvent.Raise();
  LogInfo("Gift {:.3f}", held);
}

}  // namespace salon
