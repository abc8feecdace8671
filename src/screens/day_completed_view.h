#pragma once

#include "foundation/base_ui_screen.h"

namespace salon {

class CashBurstAndCollectAnimationController;

/// The widgets of the day-complete screen.
struct DayCompletedViewRefs {
  /// Template of the banknotes that fly when the tips are paid.
  Ref<CashBurstAndCollectAnimationController> CashBurstAnimation;
};

/// The tip jar at the end of a day. It only shows the amount and raises its events; the `GameManager` pays, and ignores
/// both events once the video has been watched.
class DayCompletedView : public BaseUIScreen {
 public:
  DayCompletedViewRefs m_Refs;
  /// The no-thanks button.
  Event<> OnCollectButtonClickEvent;
  /// The video button.
  Event<> OnAdsButtonClickEvent;
  /// Set before `Display`.
  int m_RewardMultiplier = 1;
};

}  // namespace salon
