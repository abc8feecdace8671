#pragma once

#include <vector>

#include "meta/decor/upgrade_menu_item.h"

namespace salon {

class CameraTransitionsContainer;

/// The catalogue of the salon's pieces. It gives them their rows of the level table, brings back what was bought, and
/// says what is on offer.
class UpgradesManager : public Component {
 public:
  static constexpr int kCardsInMenu = 3;

  /// The floating offer: a piece, and what to call with its card once it is taken. Both are empty if none is left.
  struct upgradeItemStruct {
    UpgradeMenuItem* m_upgradeItem = nullptr;
    Callback<Ref<UpgradeMenuButton>> m_action;
  };

  /// In the order in which they are offered. Fixed once the scene is built.
  std::vector<UpgradeMenuItem> m_upgradeMenuItems;
  Ref<CameraTransitionsContainer> m_cameraTransitions;
  /// The upgrade camera is in use.
  bool m_inUpgradesView = false;

  /// With the cards to show, and what to call when the menu has closed.
  Event<const UpgradeOffer&, Callback<>> OnUpgradesMenuOpened;
  Event<> OnVariationsMenuOpened;
  Event<> OnVariationsMenuClosed;

  /// Empty in a scene without a catalogue.
  static Ref<UpgradesManager> instance();

  /// Binds the pieces and restores the purchases; it runs a second after creation, when the table has been read.
  void init();
  bool IsReady() const { return ready_; }

  /// What can be done up now, without the gifts.
  UpgradeOffer GetAvailableUpgrades();
  /// Null when there is none.
  UpgradeMenuItem* GetAvailableGiftUpgrade();
  bool isUpgradesAvailable() { return !GetAvailableUpgrades().empty(); }
  /// The first `count` pieces; a gift takes the last place.
  UpgradeOffer GetSortedUpgrades(int count, bool resetRVs);

  void ShowUpgradesMenu();
  void HideUpgradesMenu();
  void ShowVariationsMenu() { OnVariationsMenuOpened.Raise(); }
  void HideVariationsMenu() { OnVariationsMenuClosed.Raise(); }

  // For the floating offer. A price is affordable here only if it is below the cash.

  upgradeItemStruct GetFloaterUpgrade();
  void OnFloaterUpgradeButtonClicked(Ref<UpgradeMenuButton> m_upgradeCard);
  bool isRvAvailable();
  bool isCashEnoughForOne();
  bool isCashEnoughForTwo();
  /// The whole offer, in which the middle one of every three costs a video.
  UpgradeOffer GetAllUpgrades();
  /// How many floating offers have been taken.
  int GetUpgradeCount() const { return m_upgradeCount; }
  void SetUpgradeCount(int count);

  void OnCreate() override;

 private:
  UpgradeOffer FirstAvailable(int count);

  int m_upgradeCount = 0;
  bool ready_ = false;
};

}  // namespace salon
