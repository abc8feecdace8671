/*
 * Deals with the tray of option cards: notices a new set, picks a card and taps it, after
 * scrolling it towards the middle if it lies too far out. HasNewCards tells the caller when to
 * break off its work, and Choose then notes the set as seen. Everything is read through the
 * running game's HUD, so a game must be running.
 */
#include "playtest/option_tray.h"

#include "core/game_manager.h"
#include "engine/ui/interface.h"
#include "gameplay/hud/choice_selection_view.h"
#include "gameplay/hud/gameplay_view.h"
#include "gameplay/hud/option_card.h"
#include "playtest/moves.h"

namespace playtest {
namespace {

constexpr float kSlideSeconds = 0.7f;

const ChoiceSelectionView& Tray() { return *RunningGame()->m_GamePlayView->m_choiceSelectionView; }

/// Scrolls the card well onto the screen and taps it. Gives up when the tray goes away.
void TapCard(Player& player, Ref<OptionCard> card) {
  constexpr float kReach = kScreenWidth * 0.38f;
  constexpr float kScrollSpeed = 900;
  // The tray may have been dealt anew since the card was picked.
  if (!card) return;
  player.PlayUnless([&] { return !card || !Tray().IsShown(); },
                    [&] {
                      for (;;) {
                        const Vec2 place = ui::ScreenRect(card->Owner()).value().Center();
                        const float off_centre = place.x - kScreenWidth / 2.0f;
                        if (std::abs(off_centre) < kReach && player.CanTap(card->Owner())) break;
                        if (std::abs(off_centre) >= kReach) {
                          // The swipe is centred on the middle of the screen. A card half a screen
                          // width to the right makes the finger press a quarter width right of the
                          // middle and drag to a quarter width left of it. A card that is near
                          // enough but cannot be tapped yet is only waited for.
                          const Vec2 swipe{std::clamp(off_centre, -2 * kReach, 2 * kReach), 0};
                          const Vec2 middle{kScreenWidth / 2.0f, place.y};
                          player.Down(middle + swipe / 2.0f);
                          player.MoveBy(-swipe, kScrollSpeed);
                          // A finger that has come to rest flings nothing.
                          player.Wait(0.3f);
                          player.Up();
                        }
                        player.Wait(kSlideSeconds);
                      }
                      player.Tap(card->Owner());
                      player.Wait(kSlideSeconds);
                    });
}

template <class Test>
Ref<OptionCard> FirstCard(const std::vector<Ref<OptionCard>>& cards, Test test) {
  const auto found = std::ranges::find_if(cards, [&](Ref<OptionCard> card) { return card && test(*card); });
  return found == cards.end() ? nullptr : *found;
}

}  // namespace

bool TrayChooser::HasNewCards() const {
  // Only the front card is compared, so a set counts as new when another card object leads it.
  return Tray().IsShown() && !Tray().Cards().empty() && Tray().Cards().front() != first_seen_;
}

void TrayChooser::Choose(Player& player) {
  const std::vector<Ref<OptionCard>> cards = Tray().Cards();
  // Needs a set that is not empty, which HasNewCards has checked. It is noted before any frame is
  // played, so the set counts as seen even if the choice is dropped halfway.
  first_seen_ = cards.front();
  player.Up();
  player.Wait(kSlideSeconds);

  Ref<OptionCard> card = FirstCard(cards, [](const OptionCard& each) { return each.IsHinted(); });
  if (!card || player.Blunders()) card = player.dice.Pick(cards);
  TapCard(player, card);
  // The lock is read after the tap, which may have opened the card. If all cards are locked,
  // FirstCard gives null and TapCard does nothing.
  if (card && card->IsLocked())
    TapCard(player, FirstCard(cards, [](const OptionCard& each) { return !each.IsLocked(); }));
}

}  // namespace playtest
