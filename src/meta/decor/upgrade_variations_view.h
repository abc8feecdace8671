#pragma once

#include <string>
#include <vector>

#include "meta/decor/upgrade_menu_item.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

namespace salon {

class FloaterUpgradesManager;
class UpgradesManager;
class UpgradesView;

/// Lets the player try the variations of one piece in the salon, and buy one with cash or a video. The component sits
/// outside the node of its animator, which it switches.
class UpgradeVariationsView : public Component {
 public:
  /// Its bool "fade" hides the view.
  Ref<Animator> m_anim;
  Ref<UpgradeMenuButton> m_cardTemplate;
  Ref<Node> m_buttonsContainer;
  Ref<Button> m_backButton;
  Ref<Button> m_buttonUpgradeConfirm;
  /// The two faces of the confirm button.
  Ref<Widget> CashButton;
  Ref<Widget> RVButton;
  Ref<Text> m_buttonCashText;
  /// Where the spent coins fly to.
  Ref<Node> cashObject;
  Ref<UpgradesManager> m_upgradesManager;
  Ref<UpgradesView> m_upgradesView;
  Ref<FloaterUpgradesManager> m_floateerUpgradesManager;

  /// With the piece, and whether a variation of it was bought.
  Event<UpgradeMenuItem*, bool> OnVariationPanelClosed;

  /// Previews a card's variation, and offers it on the confirm button.
  void OnUpgradeButtonClickedd(Ref<UpgradeMenuButton> button);
  /// Previews it without changing the offer; one that costs a video shows only after the video.
  void OnUpgradeButtonClicked(Ref<UpgradeMenuButton> button);
  void OnConfirmButtonPressed();
  void OnBackButtonPressed();

  void OnStart() override;

 private:
  struct variation {
    const Upgradable* model;
    Ref<UpgradeMenuButton> m_button;
    /// Until its video has been watched.
    bool m_isRV;
  };

  Routine Initialize(UpgradeMenuItem* upgradeItem);
  /// Makes a card's variation the pending purchase and takes the other looks away. Null if the tap does not count.
  variation* Select(Ref<UpgradeMenuButton> button);
  void UpdateConfirmButton(const Upgradable& modelData);
  void ShowOffer(const Upgradable& modelData);
  void CompletePurchase();
  Routine Close(float delay, bool isUpgraded);

  UpgradeMenuItem* selectedUpgradeItem = nullptr;
  std::vector<variation> m_upgradeVariations;
  /// What the confirm button offers, and what is being previewed.
  const Upgradable* selectedUpgradable = nullptr;
  const Upgradable* m_currentlySelected = nullptr;
  /// The name under which a purchase leaves its marker.
  std::string upgradedItemTitle;
  /// From the dealing of the cards until a purchase or the back button.
  bool takes_input_ = false;
  RoutineHandle closing_;
};

}  // namespace salon
