/*
 * Fills one sliding tray with option cards and turns a card press into a choice. Populate stores
 * the tool's name and hint and rebuilds the cards, then Show and Hide move the tray. A press runs
 * OptionCardSelected, which goes straight to Choose for a free card, or through a rewarded ad and
 * UnlockByVideo for a locked one. Choose raises OnChoiceOptionSelected, and the cards listen to
 * the same event to update their look.
 */
#include "gameplay/hud/choice_selection_view.h"

#include <numeric>

#include "core/game_manager.h"
#include "core/settings_store.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/ads_manager.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/option_card.h"

namespace salon {
namespace {

/// Anchored heights of the tray.
constexpr float kUpHeight = 0;
// Show starts the rise here, not at kDownHeight, so the opening slide covers 100 units instead of
// 300.
constexpr float kEntryHeight = -100;
constexpr float kDownHeight = -300;
constexpr float kRaiseSeconds = 0.5f;
constexpr float kLowerSeconds = 0.25f;

/// Empty for a tray that names no placement of its own.
std::string_view PlacementTitle(const TrayOffer& offer) {
  // Tested before the tool type, so skins of a polish tool count as Tool_Skin and not as
  // Nail_Polish.
  if (offer.isToolSkins) return "Tool_Skin";
  switch (offer.toolType) {
    case ToolType::Tool21_NailCutter:
    case ToolType::Tool22_NailFiler:
      return "Nail_Shape";
    case ToolType::Tool23_NailPolish:
    case ToolType::Tool24_NailStencil:
      return "Nail_Polish";
    default:
      return {};
  }
}

// With three icons, an order of {2, 0, 7} becomes {2, 0}, and a skin tray then drops the 2 and
// shows only {0}. The first shown place goes, whichever option holds it. An order holding only
// unknown options gives an empty tray, because the fallback to natural order is decided before the
// filter.
std::vector<int> OptionsToShow(const TrayOffer& offer) {
  std::vector<int> options = offer.order;
  if (options.empty()) {
    options.resize(offer.icons.size());
    std::iota(options.begin(), options.end(), 0);
  }
  std::erase_if(options, [&](int option) { return option < 0 || option >= std::ssize(offer.icons); });
  if (offer.isToolSkins && !options.empty()) options.erase(options.begin());
  return options;
}

}  // namespace

void ChoiceSelectionView::Populate(const TrayOffer& offer) {
  // These fields must be set before AddCard runs, since UnlockKey builds the stored key from them.
  _isToolSkin = offer.isToolSkins;
  _toolName = ShortName(offer.toolType);
  _currentHint = offer.hintId;
  if (const std::string_view title = PlacementTitle(offer); !title.empty()) _rvTitle = title;

  for (const Ref<OptionCard>& card : std::exchange(m_Cards, {})) {
    card->Owner()->SetActive(false);
    Destroy(card->Owner());
  }
  for (const int option : OptionsToShow(offer)) AddCard(offer, option);

  if (offer.hasHeader) {
    ActivateHeader();
  } else {
    DeactivateHeader();
  }
  headerTitle->text = offer.header;
  viewPort->SetAnchoredPosition({0, offer.isToolSkins ? 35 : 60});
  // Arrange needs the new cards and spacing in place.
  horizontalLayoutGroup->spacing = offer.groupSpacing;
  horizontalLayoutGroup->Arrange();
  scrollRect->ScrollTo({0, 0});
}

void ChoiceSelectionView::AddCard(const TrayOffer& offer, int index) {
  // Premium numbers count from 1, so option 2 is premium when the list holds a 3. It stays locked
  // while the value under its key is 0.
  const bool premium = std::ranges::count(offer.premiumOptions, index + 1) > 0;
  const bool locked = premium && SettingsStore::GetInt(UnlockKey(index)) == 0;
  const bool wished = index == offer.hintId;

  const Ref<OptionCard> card = Clone(offer.card, cardsContiner->Owner());
  card->Init(offer.icons[index], index, locked, wished, {this, [this, card] { OptionCardSelected(card); }});
  // Tags are looked up by option and not by shown place; a list too short for the option makes
  // at() throw.
  card->InitTag(offer.hasTag, offer.hasTag ? offer.tags.at(index) : "");
  if (wished) card->SetHearts(GameManager::Instance()->m_Gameplay->GetHeartsPerCollector());
  m_Cards.push_back(card);
}

// Option 2 of a tray without skins ends in "_PREMIUM_3_RV_KEY". Changing this format would lose
// the unlocks that players have already stored.
std::string ChoiceSelectionView::UnlockKey(int index) const {
  return fmt::format("{}_{}_{}_RV_KEY", _toolName, _isToolSkin ? "SKIN" : "PREMIUM", index + 1);
}

void ChoiceSelectionView::SlideTo(float y, float seconds, Ease ease) {
  // One tween at a time may move the scroller. Dropping the old one also keeps a pending Hide from
  // switching off a tray that Show has just raised.
  moveTray.Kill();
  moveTray = tween::MoveAnchoredY(scroller, y, seconds).Ease(ease);
}

void ChoiceSelectionView::Show(bool selectFirstOnShow) {
  isShown = true;
  Owner()->SetActive(true);
  scroller->SetAnchoredPosition({0, kEntryHeight});
  scroller->Owner()->SetActive(true);
  SlideTo(kUpHeight, kRaiseSeconds, Ease::OutBack);
  scrollRect->ScrollTo({0, 0});
  if (!selectFirstOnShow) return;

  // Searches by option index because the order may move option 0 or leave it out, in which case
  // nothing is chosen. The pick acts like a press, so a locked option 0 opens the ad.
  const auto first = std::ranges::find_if(m_Cards, [](Ref<OptionCard> card) { return card->Index() == 0; });
  if (first != m_Cards.end()) OptionCardSelected(*first);
}

void ChoiceSelectionView::Hide() {
  if (!isShown) return;
  isShown = false;
  SlideTo(kDownHeight, kLowerSeconds, kDefaultEase);
  // The objects stay active until the slide ends, while isShown is already false.
  moveTray.OnComplete(this, [this] {
    scroller->Owner()->SetActive(false);
    Owner()->SetActive(false);
  });
  DeactivateHeader();
  StopHeaderAnimation();
  EventsManager.DoFireShowNailRequirementIconEvent(false);
}

// Lowering leaves isShown set and the objects active, which is what lets a later call with false
// raise the tray again.
void ChoiceSelectionView::MoveChoiceMenuDown(bool status, bool updateRequiredIcon) {
  if (!isShown) return;
  if (status) {
    SlideTo(kDownHeight, kLowerSeconds, Ease::InBack);
  } else {
    SlideTo(kUpHeight, kRaiseSeconds, Ease::OutBack);
  }
  if (updateRequiredIcon) EventsManager.DoFireShowNailRequirementIconEvent(!status);
}

void ChoiceSelectionView::OptionCardSelected(Ref<OptionCard> newCard) {
  if (newCard->IsSelected()) return;
  DeactivateHeader();
  SoundsController::PlaySound(SoundType::ButtonClick);
  if (!newCard->IsLocked()) {
    Choose(newCard);
  } else {
    AdsManager::Instance()->ShowRewardedAd("Premium_" + _rvTitle,
                                           {newCard, [this, newCard] { UnlockByVideo(newCard); }});
  }
  HapticsController.SoftImpact();
}

void ChoiceSelectionView::UnlockByVideo(Ref<OptionCard> card) {
  // Stored before the choice, under the key that AddCard reads, so the next Populate builds this
  // card unlocked.
  SettingsStore::SetInt(UnlockKey(card->Index()), 1);
  AnalyticsManager::LogRVEventShown(_rvTitle);
  Choose(card);
}

void ChoiceSelectionView::Choose(Ref<OptionCard> card) {
  if (card->Index() == _currentHint) card->PlayHeartCollectAnimation();
  EventsManager.OnChoiceOptionSelected.Raise(card->Index());
}

void ChoiceSelectionView::ActivateHeader() {
  SetHeaderState(true);
  // Ending the old pulse and resetting the scale makes each new pulse run from 1 to 1.1, not from
  // a half-grown size.
  StopHeaderAnimation();
  headerObj->SetLocalScale(1);
  tween::Scale(headerObj, 1.1f, 0.5f).Loops(kForever, Loop::Yoyo);
}

void ChoiceSelectionView::SetHeaderState(bool state) { headerObj->SetActive(state); }

void ChoiceSelectionView::StopHeaderAnimation() { tween::Kill(headerObj); }

}  // namespace salon
