/*
 * Runs the screen that lists the influencers and celebrates a hire. Initialize clones a row for
 * each usable entry of the game data, and Refresh then counts into `available` those who can be
 * hired. The InfluncerUnlocked event lowers that count and plays the portrait's animation. Both
 * announce the count through AvailabelInfluncers, so the cards must be in place before Refresh
 * runs.
 */
#include "meta/influncers_view.h"

#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "core/settings_store.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_blur.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/ads_manager.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "foundation/extension_methods.h"
#include "gameplay/icon_refs.h"
#include "meta/influncers_card.h"
#include "screens/main_menu_view.h"

namespace salon {

void InfluncersView::OnEnable() {
  AddListener(Refs.m_CloseBtn, {this, &InfluncersView::Hide});
  EventsManager.InfluncerUnlocked.Add(this, &InfluncersView::InfluncerUnlockedCalled);
}

void InfluncersView::OnDisable() {
  if (Refs.m_CloseBtn) Refs.m_CloseBtn->OnClick.Clear();
  EventsManager.InfluncerUnlocked.Clear();
}

void InfluncersView::Initialize() {
  Populate();
  Refs.m_UnlockedImageContainer->Owner()->SetActive(false);
  Refresh();
  // `fromMainMenu` is still false here, so this does not bring up the main menu.
  Hide();
}

void InfluncersView::Populate() {
  const Ref<Node> list = Refs.m_DataContainer->Owner();
  for (const Ref<Node>& row : list->Children()) DestroyNow(row);
  m_CurrentCards.clear();

  for (const InfluncersData& influencer : GameManager::Instance()->m_GameData->m_InfluncersDatas) {
    // With 10 portraits, ids 0 to 9 get a row, while -1 or 10 is logged and left out.
    if (influencer.Id < 0 || influencer.Id >= std::ssize(IconRefs::Instance()->influncerUnlockedRefs)) {
      LogError("Influencer {} has no portrait", influencer.Id);
      continue;
    }
    const Ref<InfluncersCard> card = Clone(m_RowContainer, list)->GetInChildren<InfluncersCard>();
    card->Setup(influencer, SettingsStore::GetBool(InfluncersCard::HiredKey(influencer.Id)));
    m_CurrentCards.push_back(card);
  }
  // Entries that were skipped take no space: 4 clones make a height of 4 * 135 = 540.
  Refs.m_DataContainer->SetSize({Refs.m_DataContainer->Size().x, kRowHeight * static_cast<float>(list->ChildCount())});
}

void InfluncersView::Refresh() {
  available = 0;
  for (const Ref<InfluncersCard>& card : m_CurrentCards) {
    // The test ends early for a hired card, which is then not asked to catch up with the day.
    if (!card->IsHired && card->SetAsAvailable()) ++available;
  }
  EventsManager.AvailabelInfluncers.Raise(available);
}

void InfluncersView::InfluncerUnlockedCalled(int id) {
  EventsManager.AvailabelInfluncers.Raise(--available);
  SetResourcesSprite(Refs.m_UnlockedImage, IconRefs::Instance()->GetInfluencerImage(id, true));
  for (const Ref<InfluncersCard>& card : m_CurrentCards) {
    if (card->m_Id == id) Refs.m_InfluncerQuality->text = card->Quality();
  }

  const Ref<Node> portrait = Refs.m_UnlockedImageContainer->Owner();
  // If a second hire comes while the first is on show, the old sequence would shrink the new
  // portrait and switch it off.
  tween::Kill(portrait);
  portrait->SetLocalScale(0);
  portrait->SetActive(true);
  Refs.m_UnlockedImageContainer->SetAnchoredPosition({0, 0});
  Refs.m_Confetti->Play();
  tween::MoveAnchoredY(Refs.m_UnlockedImageContainer, 15, 1.3f).Ease(Ease::Linear);
  // The steps take 0.15 + 0.1 + 1 + 0.15 = 1.4 seconds, so the rise of 1.3 seconds ends while the
  // portrait is shrinking.
  tween::NewSequence(portrait)
      .Append(tween::Scale(portrait, 1.0f, 0.15f).Ease(Ease::Linear))
      .Append(tween::PunchScale(portrait, Vec3{0.05f}, 0.1f, {.vibrato = 1, .elasticity = 0}).Ease(Ease::OutQuad))
      .AppendInterval(1)
      .Append(tween::Scale(portrait, 0.0f, 0.15f).Ease(Ease::Linear))
      .AppendCallback([portrait] { portrait->SetActive(false); });
}

void InfluncersView::Display() {
  // Captured before the screen is displayed, to keep the list out of its own background.
  Refs.m_Blur->Capture();
  BaseUIScreen::Display();
  Refresh();
  AdsManager::Instance()->HideCrossPromo();
  AnalyticsManager::LogRVEventShown("Influencer");
  Refs.m_DataContainer->SetAnchoredPosition({0, 0});
  Refs.m_ViewPort->SetAnchoredPosition({0, -500});
  tween::MoveAnchoredY(Refs.m_ViewPort, 0, 0.75f).Ease(Ease::OutBack);
  fromMainMenu = true;
  GameManager::Instance()->m_MainMenuView->Hide();
}

void InfluncersView::Hide() {
  BaseUIScreen::Hide();
  Refs.m_Blur->Release();
  AdsManager::Instance()->ShowCrossPromo();
  // The exchange resets the flag, so a second Hide without a Display in between leaves the menu
  // alone.
  if (std::exchange(fromMainMenu, false)) GameManager::Instance()->m_MainMenuView->Display();
}

}  // namespace salon
