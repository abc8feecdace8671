/*
 * Puts up one card for an upgrade offer and sees it through from tap to disappearance. A tap leads
 * to a rewarded video, and its reward sets m_floaterButtonClicked, announces the item and runs the
 * offer's own action. That flag steers the menu events: while it is clear they remove the card,
 * and once it is set the closing of the variations starts the timed ending instead.
 */
#include "meta/decor/floater_upgrades_manager.h"

#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "foundation/ads_manager.h"
#include "foundation/events_manager.h"
#include "gameplay/camera/camera_transitions_container.h"
#include "meta/decor/upgrade_menu_button.h"
#include "screens/main_menu_view.h"

namespace salon {

void FloaterUpgradesManager::OnStart() {
  m_upgradesManager->OnUpgradesMenuOpened.Add(this,
                                              [this](const UpgradeOffer&, Callback<>) { OnUpgradesMenuOpened(); });
  m_upgradesManager->OnVariationsMenuOpened.Add(this, &FloaterUpgradesManager::OnUpgradesMenuOpened);
  m_upgradesManager->OnVariationsMenuClosed.Add(this, &FloaterUpgradesManager::OnVariationsMenuClosed);
}

void FloaterUpgradesManager::OnDisable() {
  if (!m_upgradesManager) return;
  m_upgradesManager->OnUpgradesMenuOpened.RemoveAll(this);
  m_upgradesManager->OnVariationsMenuOpened.RemoveAll(this);
  m_upgradesManager->OnVariationsMenuClosed.RemoveAll(this);
}

void FloaterUpgradesManager::PrepareButton(const UpgradesManager::upgradeItemStruct& offer) {
  RemoveCard();
  // An offer without an item therefore just clears the earlier card.
  if (!offer.m_upgradeItem) return;
  m_button = Clone(m_buttonTemplate, m_buttonTemplate->Owner()->Parent());
  m_button->Owner()->SetActive(true);
  // The offer is captured by value because the tap, and the video's reward after it, come long
  // after this call has returned.
  m_button->InitializeUpgradeCard(*offer.m_upgradeItem, {this, [this, offer](auto) { OnTapped(offer); }}, true);
}

void FloaterUpgradesManager::OnTapped(const UpgradesManager::upgradeItemStruct& offer) {
  if (!offer.m_upgradeItem->_isRV) {
    GameManager::Instance()->m_MainMenuView->ShowVideoNotLoadedYetMessage();
    return;
  }
  AdsManager::Instance()->ShowRewardedAd("SaloonUpgrade", {this, [this, offer] { OnPressed(offer); }});
}

void FloaterUpgradesManager::OnPressed(const UpgradesManager::upgradeItemStruct& offer) {
  // Set before the event is raised, so that a menu opened by a listener finds the offer taken and
  // leaves the card alone.
  m_floaterButtonClicked = true;
  OnFloaterUpgradeButtonClicked.Raise(offer.m_upgradeItem);
  GameManager::Instance()->m_MainMenuView->Hide();
  m_cameraTransitions->init(true, false);
  offer.m_action(m_button);
  // The card stays up until OnCompleted removes it, and without handlers a further tap cannot ask
  // for a second video.
  m_button->_button->OnClick.Clear();
}

void FloaterUpgradesManager::OnUpgradesMenuOpened() {
  if (!m_floaterButtonClicked) RemoveCard();
}

void FloaterUpgradesManager::OnVariationsMenuClosed() { m_floaterButtonClicked ? OnUpgradeCompleted() : RemoveCard(); }

// The card goes two seconds after the main menu returns: checkmark at 1 s, slide out at 1.5 s,
// removal at 2 s. Each step tests m_button again, since PrepareButton may remove the card during a
// wait.
Routine FloaterUpgradesManager::OnCompleted() {
  GameManager::Instance()->m_MainMenuView->Display();
  m_upgradesManager->m_inUpgradesView = false;
  EventsManager.DoFireUpdateWaitingAreaBlurStateEvent(true);
  m_cameraTransitions->init(false, false);

  co_await Seconds(1);
  if (m_button) m_button->_checkmark->SetActive(true);
  co_await Seconds(0.5f);
  if (m_button) m_button->SetIn(false);
  co_await Seconds(0.5f);
  m_floaterButtonClicked = false;
  RemoveCard();
}

void FloaterUpgradesManager::RemoveCard() {
  // The member is emptied before the node is destroyed, so a repeated call does nothing.
  if (m_button) Destroy(std::exchange(m_button, nullptr)->Owner());
}

}  // namespace salon
