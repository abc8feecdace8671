/*
 * Runs the decorating menu as a chain of timed routines. The manager's event brings an offer and a
 * closing callback; the cards are dealt, a tapped card sends the camera to its piece, and the
 * closing of the variations panel brings the row back, refilled after a purchase. The back button
 * removes the cards and then runs the callback. The routines share m_isTransitioning as a lock, so
 * each must release it before another can begin.
 */
#include "meta/decor/upgrades_view.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/layout.h"
#include "foundation/cash_animation.h"
#include "foundation/extension_methods.h"
#include "foundation/sounds_controller.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/camera_transitions_container.h"
#include "meta/decor/floater_upgrades_manager.h"
#include "meta/decor/upgrade_menu_button.h"
#include "meta/decor/upgrade_variations_view.h"
#include "meta/decor/upgrades_manager.h"
#include "screens/main_menu_view.h"

namespace salon {
namespace {

constexpr float kSecondsBetweenCards = 0.01f;

/// The salon's own rig rests while the upgrade camera is in use.
void HandOverCamera(bool toUpgradeView) {
  const Ref<CameraController> rig = GameManager::Instance()->cameraController;
  rig->isUpgradeView = toUpgradeView;
  rig->SetEnabled(!toUpgradeView);
}

void ShowCash(bool shown) {
  const Ref<CashAnimation> cash = GameManager::Instance()->m_CashAnimation;
  cash->m_CoinsContainer->SetActive(shown);
  cash->m_CashBar->SetActive(shown);
}

}  // namespace

void UpgradesView::OnStart() {
  m_upgradesManager->OnUpgradesMenuOpened.Add(this, &UpgradesView::OnUpgradesMenuOpened);
  m_variationsView->OnVariationPanelClosed.Add(
      this, [this](UpgradeMenuItem* item, bool isUpgraded) { Start(OnVariationPanelClosed(item, isUpgraded)); });
}

void UpgradesView::ShowMenu() {
  m_upgradesMenu->SetActive(true);
  m_anim->SetBool("fade", false);
}

void UpgradesView::OnUpgradesMenuOpened(const UpgradeOffer& items, Callback<> onClosed) {
  // After a floating offer the lock may still be set, and PopulateUpgradeCards would return at
  // once without dealing a card.
  if (m_floateerUpgradesManager->m_floaterButtonClicked) {
    m_isTransitioning = false;
    m_cameraTransitions->init(true, false);
  }
  ShowMenu();
  ShowCash(true);
  HandOverCamera(true);
  m_HideUpgradesMenuCallback = std::move(onClosed);
  Start(PopulateUpgradeCards(items, false));
}

// The offer is taken by value because the routine goes on after waits, when the event's argument
// may be gone. The exchange tests and takes the lock in one step, so a second call during dealing
// does nothing.
Routine UpgradesView::PopulateUpgradeCards(UpgradeOffer items, bool isClosingVariationDialog) {
  if (std::exchange(m_isTransitioning, true)) co_return;
  SoundsController::PlaySound(SoundType::UpgradeMenuOpen);
  m_cameraTransitions->init(true, isClosingVariationDialog);

  for (UpgradeMenuItem* item : items) {
    // A piece that still has its card keeps it and is only initialised again, so a refill clones
    // cards just for the newcomers.
    if (!item->_upgradeMenuButton) {
      co_await Seconds(kSecondsBetweenCards);
      item->_upgradeMenuButton = Clone(m_cardTemplate, m_buttonsContainer->Owner());
      item->_isUpgradable = true;
      m_upgradeCards.push_back(item->_upgradeMenuButton);
    }
    item->_upgradeMenuButton->InitializeUpgradeCard(*item, {this, &UpgradesView::OnUpgradeMenuButtonClicked}, false);
  }
  // Released before the last wait, so cards can be tapped while the message for an empty offer is
  // pending.
  m_isTransitioning = false;
  AdjustButtonsContainer();

  co_await Seconds(0.25f);
  if (items.empty()) GameManager::Instance()->m_MainMenuView->ShowTextMessage("NO UPGRADES AVAILABLE...");
}

void UpgradesView::AdjustButtonsContainer() {
  constexpr float kFullRowMargin = 85;
  const bool is_full = m_upgradeCards.size() >= UpgradesManager::kCardsInMenu;
  // The margin and the alignment change together: three or more cards start at alignment 0 behind
  // a margin of 85, while one or two are centred without a margin.
  m_buttonsContainer->padding.left = m_buttonsContainer->padding.right = is_full ? kFullRowMargin : 0;
  m_buttonsContainer->alignment = {is_full ? 0 : 0.5f, 0.5f};
}

void UpgradesView::OnUpgradeMenuButtonClicked(Ref<UpgradeMenuButton> upgradeCard) {
  PlayClickFeedback();
  if (!m_isTransitioning) Start(UpgradeItemClicked(upgradeCard, 0.2f));
}

// With the delay of 0.2 seconds, the lock is held for about 1.2 seconds: the wait before the fade,
// then one second for the camera and the cards to move.
Routine UpgradesView::UpgradeItemClicked(Ref<UpgradeMenuButton> upgradeCard, float delay) {
  m_isTransitioning = true;
  co_await Seconds(delay);
  m_anim->SetBool("fade", true);
  m_cameraTransitions->SetTarget(upgradeCard->m_upgradeItem->_cameraPoint);
  OnUpgradeItemClicked.Raise(upgradeCard->m_upgradeItem);
  for (const Ref<UpgradeMenuButton>& card : m_upgradeCards) card->SetIn(false);
  co_await Seconds(1);
  m_isTransitioning = false;
}

Routine UpgradesView::OnVariationPanelClosed(UpgradeMenuItem* item, bool isUpgraded) {
  if (m_floateerUpgradesManager->m_floaterButtonClicked) co_return;
  m_isTransitioning = true;
  m_cameraTransitions->init(true, true);
  ShowMenu();
  m_cameraTransitions->SetBackToUpgradeView();

  const Ref<UpgradeMenuButton> bought = isUpgraded ? item->_upgradeMenuButton : nullptr;
  // The loop may wait between cards, so it goes by index and checks the size again each time; an
  // iterator would not survive a change to the list.
  for (size_t index = 0; index < m_upgradeCards.size(); ++index) {
    if (isUpgraded) co_await Seconds(kSecondsBetweenCards);
    const Ref<UpgradeMenuButton> card = m_upgradeCards[index];
    card->SetIn(true);
    if (card != bought) card->InitializeUpgradeCard(*card->m_upgradeItem, {}, false);
  }
  if (bought) {
    co_await Seconds(0.25f);
    bought->CompletedState(1.25f);
    bought->SetIn(false);
    // Out of the list, the bought card no longer counts towards a full row and is not brought in
    // again.
    std::erase(m_upgradeCards, bought);
  }
  co_await Seconds(0.5f);
  // This must come before the refill below, which gives up if the lock is set. After a purchase
  // from three cards, two remain, and an offer that keeps both adds one clone.
  m_isTransitioning = false;
  if (!isUpgraded) co_return;
  Start(PopulateUpgradeCards(m_upgradesManager->GetSortedUpgrades(UpgradesManager::kCardsInMenu, true), true));
}

void UpgradesView::OnBackButtonPressed() {
  if (m_isTransitioning) return;
  Start(UpgradesMenuClosed());
  PlayClickFeedback();
}

Routine UpgradesView::UpgradesMenuClosed() {
  m_isTransitioning = true;
  m_cameraTransitions->init(false, false);
  HandOverCamera(false);
  SoundsController::PlaySound(SoundType::UpgradeMenuClosed);
  m_anim->SetBool("fade", true);
  // The root is switched off only after this wait, to leave the fade time to be seen.
  co_await Seconds(0.3f);

  m_upgradesMenu->SetActive(false);
  const Ref<GameManager> game = GameManager::Instance();
  if (game->isVIPLevel && !game->m_MainMenuView->IsComingFromReception()) ShowCash(false);
  // The list is emptied first, and each piece forgets its card before the card is destroyed. A
  // pointer left behind would make the next dealing skip the clone.
  for (const Ref<UpgradeMenuButton>& card : std::exchange(m_upgradeCards, {})) {
    card->m_upgradeItem->_upgradeMenuButton = nullptr;
    Destroy(card->Owner());
  }
  // Runs once the cards are gone, and the lock holds for another 0.1 seconds so that a second
  // press of the back button cannot run it again.
  m_HideUpgradesMenuCallback();
  co_await Seconds(0.1f);
  m_isTransitioning = false;
}

}  // namespace salon
