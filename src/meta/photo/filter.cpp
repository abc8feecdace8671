/*
 * Drives one filter button, from its labels and thumbnail to what a click does. A click either
 * selects the filter through the handler's FiltersManager or first offers a video, depending on
 * `m_type`. The thumbnail is made from the handler's `m_profileTexture`, which must be set by the
 * time UpdateFilters runs, a tenth of a second after enabling.
 */
#include "meta/photo/filter.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/ads_manager.h"
#include "foundation/analytics_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "meta/photo/filters_manager.h"
#include "meta/photo/insta_filter_handler.h"
#include "screens/rising_message.h"

namespace salon {

void Filter::OnEnable() {
  tween::DelayedCall(this, 0.1f, {this, &Filter::UpdateFilters});
  Setup(m_type, m_price);
}

void Filter::OnDisable() {
  // Drops a thumbnail update that is still pending, which would otherwise fill the preview again
  // after it was let go.
  tween::Kill(this);
  if (m_previewImage) m_previewImage->sprite = nullptr;
}

void Filter::Setup(filterType type, int price) {
  ShowLabels(type, price);
  if (type == filterType::Default) OnButtonClick(false);
}

void Filter::ShowLabels(filterType type, int price) {
  m_price = price;
  // The type's value is the badge's index: Gift is 2, so just `m_badges[2]` is on.
  for (size_t kind = 0; kind < m_badges.size(); ++kind) m_badges[kind]->SetActive(kind == static_cast<size_t>(type));
  m_priceText->text = fmt::format("£ {}", price);
  m_nameText->text = m_name;
}

void Filter::OnButtonClick(bool PlaySound) {
  if (PlaySound) SoundsController::PlaySound(SoundType::ButtonClick);
  AnalyticsManager::LogInstaFilterEvent(m_name);
  if (m_type == filterType::RvBased || m_type == filterType::Gift) {
    // Selection waits for the reward here, while a Priced filter falls through both branches and
    // is not selected.
    OfferVideo();
  } else if (m_type != filterType::Priced) {
    Select();
  }
  HapticsController.SuccessImpact();
}

void Filter::OfferVideo() {
  if (!AdsManager::Instance()->IsRewardedAdLoaded()) {
    LogError("LOADING AD, PLEASE WAIT...");
    m_handler->ShowTextMessage(kAdLoadingText);
    return;
  }
  const auto unlock = [this] {
    // Setup leaves `m_type` alone, so it is changed here; later clicks then select at once. Setup
    // selects just Default filters, hence the call to Select.
    m_type = filterType::Free;
    Setup(m_type, m_price);
    Select();
  };
  AdsManager::Instance()->ShowRewardedAd("PremiumFilter", {this, unlock});
}

void Filter::Select() {
  if (m_handler->m_filtersManager) m_handler->m_filtersManager->OnFilterButtonClicked(this);
}

void Filter::UpdateFilters() {
  const TexturePtr& profile = m_handler->m_profileTexture;
  if (m_overlay) return m_previewImage->SetTexture(profile);
  const auto thumbnail = RenderTexture::Create(profile->Width(), profile->Height(), RenderTexture::Use::Mask);
  AdjustPhoto(profile, m_parameters, *thumbnail);
  m_previewImage->SetTexture(thumbnail);
}

void Filter::Populate(const Filter& mirrorTarget) {
  m_name = mirrorTarget.m_name;
  m_parameters = mirrorTarget.m_parameters;
  m_overlay = mirrorTarget.m_overlay;
  m_type = mirrorTarget.m_type;
  // ShowLabels instead of Setup, so that copying a Default filter does not select it. The
  // thumbnail is not copied.
  ShowLabels(m_type, mirrorTarget.m_price);
}

}  // namespace salon
