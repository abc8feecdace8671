#pragma once

#include "meta/decor/upgrades_manager.h"

namespace salon {

/// A single card that floats over the salon and, for a video, opens a piece's variations without the menu. No flow
/// offers one at present.
class FloaterUpgradesManager : public Component {
 public:
  /// Hidden; the card is made beside it.
  Ref<UpgradeMenuButton> m_buttonTemplate;
  Ref<UpgradesManager> m_upgradesManager;
  Ref<CameraTransitionsContainer> m_cameraTransitions;

  /// From the taking of the offer until its card has gone.
  bool m_floaterButtonClicked = false;
  Event<UpgradeMenuItem*> OnFloaterUpgradeButtonClicked;

  /// Floats a card for the offer, in place of any earlier one.
  void PrepareButton(const UpgradesManager::upgradeItemStruct& offer);
  void OnUpgradeCompleted() { Start(OnCompleted()); }

  void OnStart() override;
  void OnDisable() override;

 private:
  void OnTapped(const UpgradesManager::upgradeItemStruct& offer);
  void OnPressed(const UpgradesManager::upgradeItemStruct& offer);
  void OnUpgradesMenuOpened();
  void OnVariationsMenuClosed();
  Routine OnCompleted();
  void RemoveCard();

  Ref<UpgradeMenuButton> m_button;
};

}  // namespace salon
