#pragma once

#include "foundation/prelude.h"

namespace salon {

struct PerformanceSettings;

/// Switches the backdrops behind the customer: blurred where the device tier allows, else flat.
class BlurController : public Component {
 public:
  Ref<Node> waitingAreaBlur;  ///< Has no flat counterpart.
  Ref<Node> toolBlur;
  Ref<Node> toolNoBlurBg;
  Ref<Node> accessoriesBlur;
  Ref<Node> accessoriesNoBgBlur;
  bool BlurEnabled = false;

  void OnUpdateWaitingAreaBlurState(bool state);
  void OnUpdateToolBlurState(bool state);
  void OnUpdateAccessoriesBlurState(bool state);
  void OnApplyPerformanceSettings(const PerformanceSettings& settings);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Switch(Ref<Node> blurred, Ref<Node> flat, bool state) const;

  bool waitingBlurState = false;
};

}  // namespace salon
