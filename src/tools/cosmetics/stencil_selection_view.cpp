/*
 * Builds the strip of stencil cards for a level and turns a tap into a choice. Populate replaces
 * the old cards, CardClicked puts a rewarded ad before a premium design, and Select raises
 * OnStencilSelection, to which each enabled card answers by framing or unframing itself. The
 * confirm button stays hidden until a second has passed without another pick.
 */
#include "tools/cosmetics/stencil_selection_view.h"

#include <numeric>

#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/ads_manager.h"
#include "foundation/events_manager.h"
#include "foundation/extension_methods.h"
#include "gameplay/eyebrow_levels_refs.h"

namespace salon {

void StencilCard::Init(SpritePtr image, int index, bool rv) {
  i_cardBG->SetEnabled(false);
  i_Card->sprite = std::move(image);
  m_Index = index;
  isRV = rv;
  if (!rv) return;
  i_Card->color = c_rv;
  for (const Ref<Node>& trimming : {rvCard, rvFlare, Ref<Node>{p_stars->Owner()}}) trimming->SetActive(true);
  p_stars->Play();
}

void StencilCard::OnEnable() { EventsManager.OnStencilSelection.Add(this, &StencilCard::CardSelected); }

void StencilCard::OnDisable() { EventsManager.OnStencilSelection.RemoveAll(this); }

void StencilCard::CardSelected(int sIndex) {
  const bool chosen = sIndex == m_Index;
  i_cardBG->color = chosen ? c_selected : c_unselected;
  i_cardBG->SetEnabled(chosen);
  if (!chosen) return;
  // The tint and the flare of a premium card stay.
  rvCard->SetActive(false);
  p_stars->Owner()->SetActive(false);
}

void StencilSelectionView::Populate(const std::vector<EyemakeupStencilData>& stencilData, int makeupIndex) {
  // A reveal still pending from the last strip would bring the button back.
  confirmTween.Kill();
  Confirm->Owner()->SetActive(false);
  for (const Ref<StencilCard>& card : std::exchange(m_Cards, {})) Destroy(card->Owner());
  Show();

  const LevelData& level = GameManager::Instance()->CurrentLevel();
  const int count = static_cast<int>(stencilData.size());
  std::vector<int> offered = level.stencilMakeup;
  if (offered.empty()) {
    offered.resize(count);
    std::iota(offered.begin(), offered.end(), 0);
  }
  cardsContiner->SetSize({kCardWidth * static_cast<float>(offered.size()), cardsContiner->Size().y});

  for (const int entry : offered) {
    // Level entries may run past the data: with 5 designs, entry 7 shows design 2, and a VIP entry
    // of 7 marks that same card premium.
    const int design = Wrap(entry, count);
    const bool premium = std::ranges::any_of(level.stencilVIPMakeup, [&](int vip) { return vip % count == design; });
    const Ref<StencilCard> card = m_Cards.emplace_back(Clone(Stencil, cardsContiner->Owner()));
    card->Init(stencilData[design].m_Images.at(makeupIndex), design, premium);
    AddListener(card->b_Card, {card, [this, card] { CardClicked(card); }});
  }
}

void StencilSelectionView::CardClicked(Ref<StencilCard> card) {
  if (!card->getRVStatus()) return Select(card->Index());
  const auto unlock = [this, card] {
    // Cleared first, so a later tap on this card selects it without another ad.
    card->setRVUsed();
    Select(card->Index());
  };
  AdsManager::Instance()->ShowRewardedAd("PremiumStencil", {card, unlock});
}

void StencilSelectionView::Select(int index) {
  constexpr float kConfirmDelay = 1;
  Confirm->Owner()->SetActive(false);
  // Picks at 0 s and 0.6 s show the button once, at 1.6 s.
  confirmTween.Kill();
  confirmTween = tween::DelayedCall(this, kConfirmDelay, [this] { Confirm->Owner()->SetActive(true); });
  EventsManager.OnStencilSelection.Raise(index);
}

}  // namespace salon
