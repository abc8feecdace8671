/*
 * Keeps the player's privacy choices in the settings and lets her change them on a screen. `Show`
 * sets the toggles from the stored values and `Accept` writes them back, so a choice counts only
 * once the button is pressed. The service gathers the links, passes them to the screen it finds in
 * the scenes, and answers for analytics straight from the settings.
 */
#include "services/consent.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/services.h"
#include "services/web.h"

namespace services {
namespace {

using engine::Settings;

constexpr const char* kAnalyticsKey = "GDPR_AnalyticsOn";
constexpr const char* kAdvertisingKey = "GDPR_AdvertOn";

// A key that was never stored reads as 1, so both choices count as allowed until the player
// refuses them.
bool IsAllowed(const char* key) { return Settings.GetInt(key, 1) == 1; }

}  // namespace

void ConsentScreen::OnCreate() { accept_button->OnClick.Add(this, &ConsentScreen::Accept); }

void ConsentScreen::Show(const std::vector<std::string>& links) {
  analytics_toggle->SetOn(IsAllowed(kAnalyticsKey));
  advertising_toggle->SetOn(IsAllowed(kAdvertisingKey));
  // The rows of an earlier showing go first, or a second `Show` would list the links twice.
  for (const auto& row : std::exchange(link_rows_, {})) engine::DestroyNow(row);
  for (const std::string& link : links) {
    const engine::Ref<engine::Button> row = engine::Clone(link_template, link_template->Owner()->Parent());
    row->Owner()->GetInChildren<engine::Text>()->text = link;
    // The click comes long after this loop, so the handler keeps its own copy of the link.
    row->OnClick.Add([link] { OpenLink(link); });
    row->Owner()->SetActive(true);
    link_rows_.emplace_back(row->Owner());
  }
  root->SetActive(true);
}

void ConsentScreen::Accept() {
  Settings.SetInt(kAnalyticsKey, analytics_toggle->IsOn() ? 1 : 0);
  Settings.SetInt(kAdvertisingKey, advertising_toggle->IsOn() ? 1 : 0);
  Settings.SetInt("GDPR_HasUserConsented", 1);
  Settings.SetInt("GDPR_NEXT", 1);
  root->SetActive(false);
}

ConsentStatus ConsentService::Status() const {
  return Config().consent.rules_apply ? ConsentStatus::RulesApply : ConsentStatus::RulesDoNotApply;
}

void ConsentService::AddPrivacyLink(const std::string& address) {
  if (std::ranges::find(links_, address) == links_.end()) links_.push_back(address);
}

void ConsentService::ShowScreen() const {
  const auto screen = engine::FindInScenes<ConsentScreen>();
  if (!screen) return engine::LogError("No scene holds a consent screen");
  screen->Show(links_);
}

bool ConsentService::AllowsAnalytics() const { return IsAllowed(kAnalyticsKey); }

}  // namespace services
