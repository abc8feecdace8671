/*
 * Fills a card from a piece or from one of its variations, chooses its faces and connects its tap.
 * Both initializers end in Bind, and they call Letter only for a card that does not float. The
 * remaining methods drive the card's two animators and its delayed removal.
 */
#include "meta/decor/upgrade_menu_button.h"

#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace salon {
namespace {

bool IsTooDear(int price) { return GameManager::Instance()->m_GameData->m_Cash < price; }

}  // namespace

void UpgradeMenuButton::InitializeUpgradeCard(UpgradeMenuItem& model, Action action, bool isFloater) {
  _title = model._title;
  m_upgradeItem = &model;
  _image->sprite = model._icon;
  if (!isFloater) Letter(model._bg, model._price, false);

  const bool costs_cash = !model._isRV && !model._isGift;
  _simple->SetActive(costs_cash);
  _radialBG->SetActive(model._enableRadialBG);
  _gift->SetActive(model._isGift);
  _rewardedVideo->SetActive(model._isRV);
  // Cash matters only for a card that costs cash: at a price of 100, a player with 99 sees the
  // veil and one with 100 does not.
  _disabled->SetActive(type == upgradeType::disabled || (costs_cash && IsTooDear(model._price)));
  Bind(std::move(action));
}

void UpgradeMenuButton::InitializeVariationCard(const Upgradable& model, Action action, bool isFloater) {
  _key = model._key;
  // The name lies between the first underscore and the next, or the end: "Sofa_Red" and
  // "Sofa_Red_2" both give "Red". A key without an underscore is used whole, because npos + 1
  // wraps to 0.
  const size_t name = _key.find('_') + 1;
  _title = _key.substr(name, _key.find('_', name) - name);
  _image->sprite = model._icon;
  // A floating card keeps this bare number; for the others Letter replaces it with a price in
  // pounds.
  _priceText->text = std::to_string(model._price);
  if (!isFloater) Letter(model._bg, model._price, true);

  _simple->SetActive(!model._isRV);
  _rewardedVideo->SetActive(model._isRV);
  _disabled->SetActive(!model._isRV && IsTooDear(model._price));
  Bind(std::move(action));
}

void UpgradeMenuButton::Letter(const std::shared_ptr<Sprite>& background, int price, bool showPrice) {
  // Without a background of its own, the card keeps the template's.
  if (background) _background->sprite = background;
  _nameText->text = _title;
  _priceText->text = fmt::format("£\t{}", price);
  _priceText->Owner()->SetActive(showPrice);
}

void UpgradeMenuButton::Bind(Action action) {
  if (!action) return;
  // Cleared first, so a card that is initialized twice still answers a tap once.
  _button->OnClick.Clear();
  _button->OnClick.Add(this, [this, action] { action(this); });
}

void UpgradeMenuButton::ShowChosen(bool chosen) { _animSimple->Play(chosen ? "card_click" : "card_click_other"); }

void UpgradeMenuButton::CompletedState(float destroyAfter) {
  // It lingers on the screen, but its piece is done.
  _button->SetEnabled(false);
  _animSimple->Play("card_completed");
  Destroy(Owner(), destroyAfter);
}

void UpgradeMenuButton::EnableCheckmark(float destroyAfter) {
  _checkmark->SetActive(true);
  _whiteBg->SetActive(true);
  Destroy(Owner(), destroyAfter);
}

void UpgradeMenuButton::SetIn(bool shown) { _anim->SetBool("in", shown); }

void UpgradeMenuButton::EnterInAnim(float timer) {
  // Tied to the card, so that the delayed call does not outlive it.
  tween::DelayedCall(this, timer, [this] { SetIn(true); });
}

}  // namespace salon
