#pragma once

#include <string>

#include "meta/decor/upgrade_menu_item.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace salon {

/// A card: for a piece of the salon, or for one of its variations.
class UpgradeMenuButton : public Component {
 public:
  enum class upgradeType { normal, gift, rv, disabled, maxedOut };
  /// What a tap calls. An empty one leaves the card doing what it did.
  using Action = Callback<Ref<UpgradeMenuButton>>;

  /// A piece's card of the type `disabled` looks out of reach whatever the cash.
  upgradeType type = upgradeType::normal;
  Ref<Button> _button;
  Ref<Image> _background;
  Ref<Image> _image;
  Ref<Text> _nameText;
  Ref<Text> _priceText;
  /// Its faces, and the veil over a card that the player cannot afford.
  Ref<Node> _simple;
  Ref<Node> _gift;
  Ref<Node> _rewardedVideo;
  Ref<Node> _disabled;
  Ref<Node> _radialBG;
  Ref<Node> _checkmark;
  Ref<Node> _whiteBg;
  /// Has the bool "in".
  Ref<Animator> _anim;
  /// Has the states "card_completed", "card_click" and "card_click_other".
  Ref<Animator> _animSimple;

  /// The key is that of a variation; the title is the piece's, or the variation's name.
  std::string _key;
  std::string _title;
  UpgradeMenuItem* m_upgradeItem = nullptr;

  /// A floating card keeps the template's lettering and background.
  void InitializeUpgradeCard(UpgradeMenuItem& model, Action action, bool isFloater);
  void InitializeVariationCard(const Upgradable& model, Action action, bool isFloater);

  /// Marks the variation that is being previewed, or one that is not.
  void ShowChosen(bool chosen);
  /// These two destroy the card after that many seconds.
  void CompletedState(float destroyAfter);
  void EnableCheckmark(float destroyAfter);
  void SetIn(bool shown);
  void EnterInAnim(float timer);
  void OnExit() { SetIn(false); }

  void OnCreate() override { SetIn(true); }

 private:
  void Letter(const std::shared_ptr<Sprite>& background, int price, bool showPrice);
  void Bind(Action action);
};

}  // namespace salon
