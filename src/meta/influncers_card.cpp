/*
 * Fills an influencer's card and hires the influencer through a rewarded ad. Setup stores the data
 * and calls ShowHired, which picks the picture and refreshes the availability colours. A press on
 * the button reaches SetAsHired, which relies on the IsAvailable value from that last refresh.
 */
#include "meta/influncers_card.h"

#include "core/game_const.h"
#include "core/game_manager.h"
#include "core/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/ads_manager.h"
#include "foundation/events_manager.h"
#include "foundation/extension_methods.h"
#include "gameplay/icon_refs.h"

namespace salon {

std::string InfluncersCard::HiredKey(int id) { return fmt::format("{}{}", GameConst.m_UnlockInfluncerPref, id); }

void InfluncersCard::Setup(const InfluncersData& influencer, bool isHired) {
  m_Id = influencer.Id;
  m_CharacterName->text = influencer.Name;
  m_Quality->text = influencer.Quality;
  m_UnlockBenifit->text = influencer.UnlockBenefit;
  m_UnlockDayNumber = influencer.UnlockDayNumber;
  IsHired = isHired;
  ShowHired();
  AddListener(m_UnlockButton, {this, &InfluncersCard::SetAsHired});
}

bool InfluncersCard::IsItAvailable() const { return GameManager::Instance()->GetDay() >= m_UnlockDayNumber; }

bool InfluncersCard::SetAsAvailable() {
  // The result is cached, so a new day shows only after another call. With an unlock day of 5, day
  // 4 gives false and day 5 true.
  IsAvailable = IsItAvailable();
  for (const auto& part : m_GradientImages) part.image->gradient = IsAvailable ? part.enabled : part.disabled;
  for (const auto& part : m_SimpleImages) part.image->color = IsAvailable ? part.enabled : part.disabled;
  m_UnlockBenifit->color = IsAvailable ? m_EnableText : m_DisabledText;
  m_WatchVideoIcon->SetActive(IsAvailable && !IsHired);
  return IsAvailable;
}

const std::string& InfluncersCard::Quality() const { return m_Quality->text; }

void InfluncersCard::ShowHired() {
  SetResourcesSprite(m_CharacterImage, IconRefs::Instance()->GetInfluencerImage(m_Id, IsHired));
  m_UnlockButton->Owner()->SetActive(!IsHired);
  m_IsHiredIcon->SetActive(IsHired);
  SetAsAvailable();
}

void InfluncersCard::SetAsHired() {
  if (!IsAvailable || IsHired) return;
  // Runs as the ad's callback, not at the press. IsHired changes first because ShowHired reads it,
  // and the event comes last, when the setting is already written.
  const auto hire = [this] {
    IsHired = true;
    ShowHired();
    SettingsStore::SetBool(HiredKey(m_Id), true);
    EventsManager.InfluncerUnlocked.Raise(m_Id);
  };
  AdsManager::Instance()->ShowRewardedAd(fmt::format("Influencer_{}", m_Id), {this, hire});
}

}  // namespace salon
