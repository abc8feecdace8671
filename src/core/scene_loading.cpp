/*
 * Drives the splash screen from the first frame to the closed loading view. Load starts a
 * connection probe, waits while a stored flag is set, and then swaps the scenes. Three things
 * clear the flag: an update of the remote configuration, a failed probe and the timeout.
 */
#include "core/scene_loading.h"

#include "core/ab_test_config_manager.h"
#include "core/settings_store.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "foundation/analytics_manager.h"
#include "services/publisher.h"
#include "services/web.h"

namespace salon {
namespace {

constexpr char kWaitKey[] = "WAIT_FOR_REMOTE_CONFIGS";

void InitABVals() {
  RemoteConfig config;
  const auto load = [](const char* name, auto& value) { services::Publisher.LoadRemoteVariable(name, value); };
  config.ForEachFixed(load);
  // ForEachFixed leaves this variable out, so it is loaded separately, before the event passes the
  // values on.
  load("remove_unlock_tool_ad", config.remove_unlock_tool_ad);
  ABTestEvents.ABTestValuesRecieved.Raise(config);
}

}  // namespace

// An absent key reads as true, which makes a fresh installation wait.
bool SceneLoading::HoldForRemoteConfigs() { return SettingsStore::GetBool(kWaitKey, true); }

void SceneLoading::StopWaiting() { SettingsStore::SetBool(kWaitKey, false); }

void SceneLoading::OnEnable() {
  ABTestEvents.OnRemoteConfigsUpdate.Add(this, &SceneLoading::StopWaiting);
  services::Publisher.WhenInitialized({this, InitABVals});
}

void SceneLoading::OnDisable() { ABTestEvents.OnRemoteConfigsUpdate.RemoveAll(this); }

// At a fill of 0.1 the brush stands at 52 of 520 units.
void SceneLoading::OnUpdate() { brush->SetAnchoredPosition({kBarWidth * loadingBar->fill, 0}); }

Routine SceneLoading::Load() {
  co_await NextFrame();
  loadingBar->fill = 0.1f;
  // Started without awaiting it, so the probe runs beside the wait and can end it early.
  Start(ProbeConnection());
  co_await WaitForRemoteConfigs();
  co_await SwapScenes();
  AnalyticsManager::LogLoadingComplete();
  AnalyticsManager::LogFirstLoadingCompleteTime();
  CloseLoadingView();
}

bool SceneLoading::MayProceed() const { return logoAnimator->CurrentState() != kLogoState; }

Routine SceneLoading::ProbeConnection() {
  services::ProbeResult result;
  co_await services::ProbeWeb(result);
  if (result.connected) co_return;
  LogInfo("Connectivity Error : {}", result.error);
  LogError("Net not working");
  StopWaiting();
}

Routine SceneLoading::WaitForRemoteConfigs() {
  for (float waited = Time.Delta(); HoldForRemoteConfigs(); waited += Time.Delta()) {
    if (waited >= TIME_OUT) {
      LogError("The remote configuration timed out; the default values are loaded");
      StopWaiting();
      break;
    }
    co_await NextFrame();
  }
}

}  // namespace salon
