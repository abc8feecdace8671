/*
 * Switches blurred backgrounds on and off in answer to events, as far as the performance settings
 * allow blur. The handlers are joined only while the component is enabled, so events raised in
 * between are missed.
 */
#include "foundation/blur_controller.h"

#include "foundation/events_manager.h"
#include "foundation/performance_settings.h"

namespace salon {

void BlurController::OnUpdateWaitingAreaBlurState(bool state) {
  // The wish is kept even when blur is disabled, so that OnApplyPerformanceSettings can apply it
  // again under the new setting.
  waitingBlurState = state;
  waitingAreaBlur->SetActive(BlurEnabled && state);
}

void BlurController::OnUpdateToolBlurState(bool state) { Switch(toolBlur, toolNoBlurBg, state); }

void BlurController::OnUpdateAccessoriesBlurState(bool state) { Switch(accessoriesBlur, accessoriesNoBgBlur, state); }

void BlurController::OnApplyPerformanceSettings(const PerformanceSettings& settings) {
  BlurEnabled = settings.IsBlurSupported;
  OnUpdateWaitingAreaBlurState(waitingBlurState);
}

void BlurController::OnEnable() {
  EventsManager.OnUpdateWaitingAreaBlurState.Add(this, &BlurController::OnUpdateWaitingAreaBlurState);
  EventsManager.OnUpdateToolBlurState.Add(this, &BlurController::OnUpdateToolBlurState);
  EventsManager.OnUpdateAccessoriesBlurState.Add(this, &BlurController::OnUpdateAccessoriesBlurState);
  PerformanceOptimizationEvents.OnApplySettings.Add(this, &BlurController::OnApplyPerformanceSettings);
}

void BlurController::OnDisable() {
  EventsManager.OnUpdateWaitingAreaBlurState.RemoveAll(this);
  EventsManager.OnUpdateToolBlurState.RemoveAll(this);
  EventsManager.OnUpdateAccessoriesBlurState.RemoveAll(this);
  PerformanceOptimizationEvents.OnApplySettings.RemoveAll(this);
}

void BlurController::Switch(Ref<Node> blurred, Ref<Node> flat, bool state) const {
  // At most one of the two nodes is active. With state true, BlurEnabled picks the blurred node or
  // the flat one; with state false both are off.
  blurred->SetActive(BlurEnabled && state);
  flat->SetActive(!BlurEnabled && state);
}

}  // namespace salon
