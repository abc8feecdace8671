/*
 * Runs the panel in which a piece's variations are tried on and bought. An item event from the
 * menu or the floating card starts Initialize, which deals the cards and selects the first. Taps
 * pass through Select, which swaps the looks in the scene, and the confirm button then takes cash
 * or a video before CompletePurchase stores the result. Purchase and back button both end in
 * Close, which reports the outcome and hides the panel. The flag takes_input_ guards all of this
 * against taps and video rewards that arrive once closing has begun.
 */
#include "meta/decor/upgrade_variations_view.h"

#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "core/settings_store.h"
#include "core/stored_keys.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/ads_manager.h"
#include "foundation/cash_animation.h"
#include "foundation/extension_methods.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "meta/decor/floater_upgrades_manager.h"
#include "meta/decor/upgrade_menu_button.h"
#include "meta/decor/upgrades_manager.h"
#include "meta/decor/upgrades_view.h"

namespace salon {
namespace {

constexpr Color kShortOfCash = Rgb(0xff6670);

/// Titles come from the level table, which may be a download: one must never replace the player's progress.
void StoreMarker(const std::string& title) {
  if (!SettingsStore::HasKey(title) && !IsGameKey(title)) SettingsStore::SetString(title, "upgraded");
}

}  // namespace

void UpgradeVariationsView::OnStart() {
  const auto open = [this](UpgradeMenuItem* item) {
    m_upgradesManager->ShowVariationsMenu();
    Start(Initialize(item));
  };
  m_upgradesView->OnUpgradeItemClicked.Add(this, open);
  m_floateerUpgradesManager->OnFloaterUpgradeButtonClicked.Add(this, open);
  m_buttonUpgradeConfirm->OnClick.Add(this, &UpgradeVariationsView::OnConfirmButtonPressed);
  m_backButton->OnClick.Add(this, &UpgradeVariationsView::OnBackButtonPressed);
}

Routine UpgradeVariationsView::Initialize(UpgradeMenuItem* upgradeItem) {
  // A Close still waiting from the last piece would otherwise switch off the panel that is about
  // to open.
  closing_.Stop();
  selectedUpgradeItem = upgradeItem;
  // The list is emptied along with the cards, so no record is left pointing at a destroyed one.
  for (const variation& old : std::exchange(m_upgradeVariations, {})) Destroy(old.m_button->Owner());
  SoundsController::PlaySound(SoundType::UpgradeMenuOpen);

  float pause = 0.15f;
  for (const Upgradable& model : upgradeItem->_upgradables) {
    const Ref<UpgradeMenuButton> card = Clone(m_cardTemplate, m_buttonsContainer);
    co_await Seconds(pause);
    // Squaring shortens the waits quickly: 0.15 s, 0.0225 s, then about 0.0005 s, so only the
    // first is noticeable.
    pause *= pause;
    card->m_upgradeItem = upgradeItem;
    card->InitializeVariationCard(model, {this, &UpgradeVariationsView::OnUpgradeButtonClickedd}, false);
    // The record points into the item's own vector, which must not be resized while the panel is
    // in use.
    m_upgradeVariations.push_back({&model, card, model._isRV});
  }
  m_anim->SetBool("fade", false);
  m_anim->Owner()->SetActive(true);
  // Must precede the selection below, because Select ignores a card while this is false.
  takes_input_ = true;

  if (m_upgradeVariations.empty()) co_return;
  // The button must not come up with the last piece's price.
  ShowOffer(*m_upgradeVariations.front().model);
  OnUpgradeButtonClickedd(m_upgradeVariations.front().m_button);
  // Comes after the selection, which sets this to the variation's name.
  upgradedItemTitle = upgradeItem->_title;
}

// The chosen card and its look are left to the caller, since one caller may have to wait for a
// video first. The pointer returned is good only until the list of cards changes.
UpgradeVariationsView::variation* UpgradeVariationsView::Select(Ref<UpgradeMenuButton> button) {
  if (!takes_input_) return nullptr;
  PlayClickFeedback();
  const auto chosen = std::ranges::find(m_upgradeVariations, button, &variation::m_button);
  if (chosen == m_upgradeVariations.end()) {
    LogError("Unknown Variation: {}", selectedUpgradeItem->_title);
    return nullptr;
  }
  LogInfo("Upgrade Button: {} clicked.", button->_key);
  m_currentlySelected = chosen->model;
  upgradedItemTitle = button->_title;

  // The plain look goes too, or it would stand in the same place as the variation.
  selectedUpgradeItem->ShowDefaults(false);
  for (const variation& other : m_upgradeVariations) {
    if (other.m_button == button) continue;
    other.m_button->ShowChosen(false);
    other.model->Show(false);
  }
  return &*chosen;
}

void UpgradeVariationsView::OnUpgradeButtonClickedd(Ref<UpgradeMenuButton> button) {
  const variation* const chosen = Select(button);
  if (!chosen) return;
  LogInfo("selected key was{}", button->_key);
  button->ShowChosen(true);
  chosen->model->Show(true);
  selectedUpgradable = chosen->model;
  UpdateConfirmButton(*chosen->model);
}

void UpgradeVariationsView::OnUpgradeButtonClicked(Ref<UpgradeMenuButton> button) {
  variation* const chosen = Select(button);
  if (!chosen) return;
  const auto preview = [button, model = chosen->model] {
    button->ShowChosen(true);
    model->Show(true);
  };
  // m_isRV belongs to this card's record, not to the catalogue, so once the video has been watched
  // a later tap previews at once.
  if (!chosen->m_isRV) return preview();

  LogInfo("{} is behind an ad-wall.", button->_key);
  const auto unlock = [button, chosen, preview] {
    chosen->m_isRV = false;
    button->type = UpgradeMenuButton::upgradeType::normal;
    button->_rewardedVideo->SetActive(false);
    LogInfo("Upgrade Menu Item Button: {} rewarded.", button->_key);
    preview();
  };
  // The card owns the answer: its record lasts exactly as long.
  AdsManager::Instance()->ShowRewardedAd("SaloonUpgrade", {button, unlock});
}

// Each face slides out for 0.2 s, the offer changes while it is out of sight, and it slides back
// for another 0.2 s. Both faces move because the next offer may need the other one. ShowOffer thus
// runs twice, with the same result.
void UpgradeVariationsView::UpdateConfirmButton(const Upgradable& modelData) {
  constexpr float kOutOfSight = 260;
  constexpr float kSlideSeconds = 0.2f;
  m_buttonUpgradeConfirm->interactable = true;
  for (const Ref<Widget>& face : {RVButton, CashButton}) {
    // After quick taps an earlier slide would otherwise still bring up its own, outdated offer.
    tween::Kill(face);
    tween::NewSequence(face)
        .Append(tween::MoveAnchoredX(face, kOutOfSight, kSlideSeconds))
        .AppendCallback(this, [this, &modelData] { ShowOffer(modelData); })
        .Append(tween::MoveAnchoredX(face, 0, kSlideSeconds));
  }
}

void UpgradeVariationsView::ShowOffer(const Upgradable& modelData) {
  RVButton->Owner()->SetActive(modelData._isRV);
  CashButton->Owner()->SetActive(!modelData._isRV);
  m_buttonCashText->text = fmt::format("£{}", modelData._price);
  // Having exactly the price is enough: at £500, 499 colours the text and 500 leaves it white.
  m_buttonCashText->color = GameManager::Instance()->m_GameData->LoadCash() < modelData._price ? kShortOfCash : kWhite;
}

void UpgradeVariationsView::OnConfirmButtonPressed() {
  if (!takes_input_) return;
  // Prevents a second payment while the first is under way; UpdateConfirmButton makes the button
  // usable again when a card is selected.
  m_buttonUpgradeConfirm->interactable = false;
  if (selectedUpgradable->_isRV) {
    AdsManager::Instance()->ShowRewardedAd("SalonUpgrade", {this, &UpgradeVariationsView::CompletePurchase});
    return;
  }

  const Ref<GameManager> game = GameManager::Instance();
  if (!game->CheckEnoughCash(selectedUpgradable->_price)) {
    HapticsController.SoftImpact();
    SoundsController::PlaySound(SoundType::DisabledClick);
    return;
  }
  SoundsController::PlaySound(SoundType::CashCollect);
  // The amount is negative because SaveCash is given the change, not the new balance. It follows
  // the check above, so an unaffordable price never gets this far.
  game->m_GameData->SaveCash(-selectedUpgradable->_price);
  game->m_CashAnimation->AnimateCoins(game->m_CashAnimation->m_CashBar, cashObject);
  game->UpdateCash();
  CompletePurchase();
}

void UpgradeVariationsView::CompletePurchase() {
  // The reward of a video may arrive after the back button was pressed, and then nothing is
  // bought.
  if (!takes_input_) return;
  // Shown anew, the piece plays its appearance again.
  m_currentlySelected->Show(false);
  m_currentlySelected->Show(true);
  StoreMarker(upgradedItemTitle);
  SettingsStore::SetInt(m_currentlySelected->_key, Upgradable::kBought);
  // Takes the piece off offer at once, as IsOnOffer requires this flag.
  selectedUpgradeItem->_isUpgradable = false;
  // The two seconds leave the purchase in view before the panel goes.
  closing_ = Start(Close(2, true));
  PlayClickFeedback();
}

void UpgradeVariationsView::OnBackButtonPressed() {
  if (!takes_input_) return;
  PlayClickFeedback();
  // Undoes the preview: the defaults return and every variation is hidden.
  selectedUpgradeItem->Reset();
  closing_ = Start(Close(0.2f, false));
}

// Listeners hear the outcome after the delay, and the panel goes half a second later: 2.5 s in all
// after a purchase, 0.7 s after the back button.
Routine UpgradeVariationsView::Close(float delay, bool isUpgraded) {
  // Cleared before the first wait, so that nothing can be bought or cancelled while the cards are
  // still visible.
  takes_input_ = false;
  co_await Seconds(delay);
  for (const variation& each : m_upgradeVariations) each.m_button->SetIn(false);
  SoundsController::PlaySound(SoundType::UpgradeMenuClosed);
  m_anim->SetBool("fade", true);
  OnVariationPanelClosed.Raise(selectedUpgradeItem, isUpgraded);
  // Gives the fade time to play, since switching the node off would cut it short.
  co_await Seconds(0.5f);
  m_anim->Owner()->SetActive(false);
  m_upgradesManager->HideVariationsMenu();
}

}  // namespace salon
