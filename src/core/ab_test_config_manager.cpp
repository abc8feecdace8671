/*
 * Puts the A/B values into `GameConst`, taking them from the service when none are stored yet and
 * from the settings store otherwise. `OnEnable` subscribes and applies stored values at once;
 * `SetUpUpdatedVariables` runs on each arrival and lets `HasStoredValues` pick the path. Both
 * paths end in `Apply`, and an arrival is announced one frame later. The `Configs` functions keep
 * two version strings in the same store.
 */
#include "core/ab_test_config_manager.h"

#include "core/game_const.h"
#include "core/settings_store.h"
#include "engine/storage/storage.h"
#include "foundation/analytics_manager.h"
#include "services/advertisements.h"

namespace salon {
namespace {

constexpr char kMetaVersionKey[] = "MetaDataVersion";
constexpr char kLanguageVersionKey[] = "LanguageFileVersion";

bool HasStoredValues() { return !SettingsStore::GetString(ABTestConfigManager::kUserGroupKey).empty(); }

// One overload for each type of fixed value, so that the generic lambda in `LoadLocalConfig`
// compiles for every field. The value passed in doubles as the default.
void ReadStored(const char* key, int& value) { value = SettingsStore::GetInt(key, value); }
void ReadStored(const char* key, float& value) { value = SettingsStore::GetFloat(key, value); }
void ReadStored(const char* key, std::string& value) { value = SettingsStore::GetString(key, value); }

void Apply(RemoteConfig config) {
  GameConst.AB_EXPERIMENT_GROUP = config.experiment_group;
  GameConst.RVInterstitialAdDelay = config.rv_inter_delay;
  GameConst.InterstitialAdDelay = config.interstitial_delay;
  GameConst.MinLevelToShowAd = config.min_level_to_show_ad;
  GameConst.AB_META_FILE_NAME = config.ab_meta_file;
  GameConst.DisablePointer = config.ab_marker_disabled;
  GameConst.skipWaitTime = config.skip_timer_value;
  // These switches arrive as text. Exactly "1" turns one on; an empty string or "true" leaves it
  // off.
  GameConst.upgradesRvEnabled = config.ab_upgrades_rv_enabled == "1";
  GameConst.InstaFiltersEnabled = config.ab_insta_filters_enabled == "1";
  GameConst.SkinUnlockEnabled = config.ab_skin_unlock_enabled == "1";
  GameConst.IntersEnabledOnGameInit = config.ab_inters_enabled_on_game_init == "1";
  GameConst.EnableIntersBetweenTools = config.ab_enable_inters_between_tools == "1";
  GameConst.BannerAdsEnabledOnAndroid = config.ab_enable_banners_on_android == "1";
  GameConst.BannerAdsEnabledOnIOS = config.ab_enable_banners_on_ios == "1";
  config.ForEachFixed([](const char* name, const auto& value) { LogInfo("[A/B] {}: {}", name, value); });
}

/// `defaults` stands in for any value that was not stored.
void LoadLocalConfig(RemoteConfig defaults) {
  LogInfo("Loading the stored A/B values");
  defaults.ForEachFixed([](const char* name, auto& value) { ReadStored(name, value); });
  Apply(defaults);
}

void LoadRemoteConfig(RemoteConfig config) {
  LogInfo("Loading the remote A/B values");
  // This write makes `HasStoredValues` true, so later arrivals take the local path. With an empty
  // group name it stays false, and the next arrival is handled as a first one.
  SettingsStore::SetString(ABTestConfigManager::kUserGroupKey, config.experiment_group);
  config.ForEachFixed([](const char* name, const auto& value) { Settings.Set(name, value); });
  Apply(config);
  AnalyticsManager::LogExperimentGroupEvent(config.experiment_group);
  services::Ads.SetInterstitialDelayAfterRewarded(config.rv_inter_delay);
  services::Ads.SetMinimumInterstitialInterval(config.interstitial_delay);
  AnalyticsManager::LogMetafile(config.ab_meta_file);
}

}  // namespace

void ABTestConfigManager::OnEnable() {
  ABTestEvents.ABTestValuesRecieved.Add(this, &ABTestConfigManager::SetUpUpdatedVariables);
  // A later launch does not wait for the service, and the level table is chosen by one of these values.
  if (HasStoredValues()) LoadLocalConfig({});
}

void ABTestConfigManager::OnDisable() { ABTestEvents.ABTestValuesRecieved.RemoveAll(this); }

void ABTestConfigManager::SetUpUpdatedVariables(RemoteConfig config) {
  // Written on every arrival, before the path is chosen, so this value follows the service even
  // when the player's other values are fixed.
  SettingsStore::SetInt("remove_unlock_tool_ad", config.remove_unlock_tool_ad);
  // On the local path the fresh config serves as the defaults: a variable that was not stored at
  // the first arrival gets its new remote value.
  HasStoredValues() ? LoadLocalConfig(config) : LoadRemoteConfig(config);
  Start(AnnounceUpdate());
}

Routine ABTestConfigManager::AnnounceUpdate() {
  co_await NextFrame();
  ABTestEvents.OnRemoteConfigsUpdate.Raise();
}

std::string Configs::GetMetaDataVersion() { return SettingsStore::GetString(kMetaVersionKey); }
void Configs::SetMetaDataVersion(const std::string& version) { SettingsStore::SetString(kMetaVersionKey, version); }

std::string Configs::GetLanguageFileVersion() { return SettingsStore::GetString(kLanguageVersionKey); }
void Configs::SetLanguageFileVersion(const std::string& version) {
  SettingsStore::SetString(kLanguageVersionKey, version);
}

}  // namespace salon
