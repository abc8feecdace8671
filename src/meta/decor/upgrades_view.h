#pragma once

#include <vector>

#include "meta/decor/upgrade_menu_item.h"

namespace engine {
class StackLayout;
}

namespace salon {

class CameraTransitionsContainer;
class FloaterUpgradesManager;
class UpgradesManager;
class UpgradeVariationsView;

/// The decorating menu: a row of cards for the next pieces, under a camera that looks round the salon. The component
/// sits outside the root that it switches.
class UpgradesView : public Component {
 public:
  Ref<Node> m_upgradesMenu;
  /// Its bool "fade" hides the menu.
  Ref<Animator> m_anim;
  Ref<UpgradeMenuButton> m_cardTemplate;
  Ref<StackLayout> m_buttonsContainer;
  Ref<UpgradesManager> m_upgradesManager;
  Ref<UpgradeVariationsView> m_variationsView;
  Ref<FloaterUpgradesManager> m_floateerUpgradesManager;
  Ref<CameraTransitionsContainer> m_cameraTransitions;

  /// In the order of the row.
  std::vector<Ref<UpgradeMenuButton>> m_upgradeCards;
  /// Cards are being dealt, one is opening or the menu is closing: taps are ignored.
  bool m_isTransitioning = false;

  /// A card has been opened.
  Event<UpgradeMenuItem*> OnUpgradeItemClicked;

  void OnBackButtonPressed();

  void OnStart() override;

 private:
  void OnUpgradesMenuOpened(const UpgradeOffer& items, Callback<> onClosed);
  Routine PopulateUpgradeCards(UpgradeOffer items, bool isClosingVariationDialog);
  void AdjustButtonsContainer();
  void OnUpgradeMenuButtonClicked(Ref<UpgradeMenuButton> upgradeCard);
  Routine UpgradeItemClicked(Ref<UpgradeMenuButton> upgradeCard, float delay);
  Routine OnVariationPanelClosed(UpgradeMenuItem* item, bool isUpgraded);
  Routine UpgradesMenuClosed();
  void ShowMenu();

  Callback<> m_HideUpgradesMenuCallback;
};

}  // namespace salon
