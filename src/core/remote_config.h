#pragma once

#include <string>

namespace salon {

/// The remote variables with their defaults. Each field has the name of its variable, which is also its stored key.
/// A switch travels as text and is on only when that is "1".
struct RemoteConfig {
  std::string experiment_group = "Local-Default";
  float rv_inter_delay = 15;
  float interstitial_delay = 15;
  int min_level_to_show_ad = 2;
  std::string ab_meta_file = "metaData";
  int ab_marker_disabled = 0;
  float skip_timer_value = 3;
  int remove_unlock_tool_ad = 0;
  std::string ab_upgrades_rv_enabled = "1";
  std::string ab_insta_filters_enabled = "1";
  std::string ab_skin_unlock_enabled = "0";
  std::string ab_inters_enabled_on_game_init = "0";
  std::string ab_enable_inters_between_tools = "1";
  std::string ab_enable_banners_on_android = "1";
  std::string ab_enable_banners_on_ios = "1";

  /// Calls `visit(name, field)` for each variable that is fixed at the first launch.
  template <class Visit>
  void ForEachFixed(Visit visit) {
    visit("experiment_group", experiment_group);
    visit("rv_inter_delay", rv_inter_delay);
    visit("interstitial_delay", interstitial_delay);
    visit("min_level_to_show_ad", min_level_to_show_ad);
    visit("ab_meta_file", ab_meta_file);
    visit("ab_marker_disabled", ab_marker_disabled);
    visit("skip_timer_value", skip_timer_value);
    visit("ab_upgrades_rv_enabled", ab_upgrades_rv_enabled);
    visit("ab_insta_filters_enabled", ab_insta_filters_enabled);
    visit("ab_skin_unlock_enabled", ab_skin_unlock_enabled);
    visit("ab_inters_enabled_on_game_init", ab_inters_enabled_on_game_init);
    visit("ab_enable_inters_between_tools", ab_enable_inters_between_tools);
    visit("ab_enable_banners_on_android", ab_enable_banners_on_android);
    visit("ab_enable_banners_on_ios", ab_enable_banners_on_ios);
  }
};

}  // namespace salon
