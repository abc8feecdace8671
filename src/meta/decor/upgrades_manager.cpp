/*
 * Binds decor pieces to their table rows, restores bought variations from the settings and picks
 * the pieces to offer. The offer methods build on one another: GetAvailableUpgrades filters the
 * catalogue, FirstAvailable shortens the result, and the menu, the floating offer and the cash
 * checks start from there. Offers hold pointers into m_upgradeMenuItems, so a change made through
 * an offer changes the catalogue itself. The _isRV flag carries state between calls:
 * GetFloaterUpgrade sets it, and opening the menu clears it on the pieces shown.
 */
#include "meta/decor/upgrades_manager.h"

#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "core/meta_loader.h"
#include "core/settings_store.h"
#include "engine/scene/scenes.h"
#include "foundation/events_manager.h"
#include "gameplay/camera/camera_transitions_container.h"
#include "meta/decor/upgrade_menu_button.h"
#include "screens/main_menu_view.h"

namespace salon {
namespace {

constexpr char kUpgradeCountKey[] = "upgrade_count";
/// Whatever the table says.
constexpr size_t kVideoVariation = 1;

int Cash() { return GameManager::Instance()->m_GameData->m_Cash; }

bool IsAffordable(const UpgradeMenuItem* item) { return item->_price < Cash(); }

/// A piece without a row stays as the scene made it.
void Bind(UpgradeMenuItem& item) {
  const auto row =
      std::ranges::find(MetaLoader.m_UpgradeMenuItemData, item._upgradeType, &UpgradeMenuItemData::_upgradeType);
  if (row == MetaLoader.m_UpgradeMenuItemData.end()) return;
  item._title = row->_title;
  item._price = row->_price;
  item._isGift = row->_isGift;
  int multiple = 0;
  // Each variation costs one base price more than the one before: with a base of 100 they cost
  // 100, 200, 300.
  for (Upgradable& variation : item._upgradables) variation._price = ++multiple * item._price;

  size_t index = 0;
  bool bought = false;
  for (const UpgradeData& name : MetaLoader.m_UpgradeData) {
    // Matching rows fill the variations in table order, so reordering the rows of one type gives
    // the variations other keys. Rows beyond the last variation are skipped.
    if (name._upgradeType != item._upgradeType || index == item._upgradables.size()) continue;
    Upgradable& variation = item._upgradables[index];
    variation._isRV = index++ == kVideoVariation;
    variation._key = item._title + "_" + name._upgradeId;
    variation._isLastSelected = SettingsStore::GetInt(variation._key) == Upgradable::kBought;
    if (variation._isLastSelected) variation.Show(true);
    bought |= variation._isLastSelected;
    // This is set per matching row, so a piece without such rows keeps the value it came with.
    item._isUpgradable = !bought;
  }
  if (bought) item.ShowDefaults(false);
}

}  // namespace

Ref<UpgradesManager> UpgradesManager::instance() { return FindInScenes<UpgradesManager>(); }

void UpgradesManager::OnCreate() { tween::DelayedCall(this, 1, {this, &UpgradesManager::init}); }

void UpgradesManager::init() {
  m_upgradeCount = SettingsStore::GetInt(kUpgradeCountKey, m_upgradeCount);
  std::ranges::for_each(m_upgradeMenuItems, Bind);
  // Set last, so that IsReady() turns true only once the pieces are bound.
  ready_ = true;
}

UpgradeOffer UpgradesManager::GetAvailableUpgrades() {
  UpgradeOffer offer;
  for (UpgradeMenuItem& item : m_upgradeMenuItems) {
    if (item.IsOnOffer() && !item._isGift) offer.push_back(&item);
  }
  return offer;
}

UpgradeMenuItem* UpgradesManager::GetAvailableGiftUpgrade() {
  for (UpgradeMenuItem& item : m_upgradeMenuItems) {
    if (item.IsOnOffer() && item._isGift) return &item;
  }
  return nullptr;
}

UpgradeOffer UpgradesManager::FirstAvailable(int count) {
  UpgradeOffer offer = GetAvailableUpgrades();
  // Only a longer offer is resized, because growing a shorter one would pad it with null pointers.
  if (std::ssize(offer) > count) offer.resize(count);
  return offer;
}

// With a count of 3, the pieces A, B, C and a gift G become A, B, G. If no ordinary piece is on
// offer, the gift stands alone.
UpgradeOffer UpgradesManager::GetSortedUpgrades(int count, bool resetRVs) {
  UpgradeOffer offer = FirstAvailable(count);
  if (UpgradeMenuItem* const gift = GetAvailableGiftUpgrade()) {
    if (!offer.empty()) offer.pop_back();
    offer.push_back(gift);
  }
  if (resetRVs) {
    for (UpgradeMenuItem* item : offer) item->_isRV = false;
  }
  return offer;
}

void UpgradesManager::ShowUpgradesMenu() {
  m_inUpgradesView = true;
  // The view keeps the callback and runs it at the end of its closing routine, which undoes the
  // state set here.
  OnUpgradesMenuOpened.Raise(GetSortedUpgrades(kCardsInMenu, true), {this, &UpgradesManager::HideUpgradesMenu});
  EventsManager.DoFireUpdateWaitingAreaBlurStateEvent(false);
}

void UpgradesManager::HideUpgradesMenu() {
  GameManager::Instance()->m_MainMenuView->Display();
  m_cameraTransitions->init(false, false);
  m_cameraTransitions->SetTarget({});
  m_inUpgradesView = false;
  EventsManager.DoFireUpdateWaitingAreaBlurStateEvent(true);
}

// A piece already marked with _isRV is returned again, so repeated calls keep to it while it is
// available. Otherwise the first three are searched from the back: at prices of 100, 200 and 300
// with cash of 250, the 200 piece is taken. With cash of 50 none is affordable, and the front of
// the reversed list is the 300 piece.
UpgradesManager::upgradeItemStruct UpgradesManager::GetFloaterUpgrade() {
  const Callback<Ref<UpgradeMenuButton>> action{this, &UpgradesManager::OnFloaterUpgradeButtonClicked};
  for (UpgradeMenuItem* item : GetAvailableUpgrades()) {
    if (item->_isRV) return {item, action};
  }
  UpgradeOffer offer = FirstAvailable(kCardsInMenu);
  if (offer.empty()) return {};

  std::ranges::reverse(offer);
  const auto affordable = std::ranges::find_if(offer, IsAffordable);
  UpgradeMenuItem* const item = affordable == offer.end() ? offer.front() : *affordable;
  item->_isRV = true;
  return {item, action};
}

void UpgradesManager::OnFloaterUpgradeButtonClicked(Ref<UpgradeMenuButton> m_upgradeCard) {
  if (!m_upgradeCard) return;
  for (UpgradeMenuItem& item : m_upgradeMenuItems) {
    if (item._title != m_upgradeCard->_title) continue;
    // Capping before the addition makes the count stop at INT32_MAX instead of overflowing.
    SetUpgradeCount(std::min(m_upgradeCount, INT32_MAX - 1) + 1);
    m_inUpgradesView = true;
    item._isUpgradable = false;
    m_cameraTransitions->init(true, false);
    m_cameraTransitions->SetTarget(item._cameraPoint);
  }
}

bool UpgradesManager::isRvAvailable() {
  return std::ranges::any_of(FirstAvailable(kCardsInMenu), &UpgradeMenuItem::_isRV);
}

bool UpgradesManager::isCashEnoughForOne() { return std::ranges::any_of(FirstAvailable(kCardsInMenu), IsAffordable); }

// The sum must be below the cash too: prices of 100 and 200 need at least 301. With a single piece
// on offer the answer is false.
bool UpgradesManager::isCashEnoughForTwo() {
  const UpgradeOffer pair = FirstAvailable(2);
  return pair.size() == 2 && std::ranges::all_of(pair, IsAffordable) && pair[0]->_price + pair[1]->_price < Cash();
}

UpgradeOffer UpgradesManager::GetAllUpgrades() {
  const UpgradeOffer offer = GetSortedUpgrades(static_cast<int>(m_upgradeMenuItems.size()), false);
  if (!GameConst.upgradesRvEnabled) return offer;
  for (size_t place = 0; place < offer.size(); ++place) {
    // In an offer of seven, places 1 and 4 are marked. An offer of fewer than three gets no mark
    // and loses old ones.
    offer[place]->_isRV = offer.size() >= kCardsInMenu && place % kCardsInMenu == 1;
  }
  return offer;
}

void UpgradesManager::SetUpgradeCount(int count) {
  m_upgradeCount = count;
  SettingsStore::SetInt(kUpgradeCountKey, count);
  SettingsStore::Save();
}

}  // namespace salon
