/*
 * Shows one option of the tray and keeps its selected and locked look. A press only runs the
 * action given to Init; the card changes when OnChoiceOptionSelected comes back with an index.
 * Every enabled card hears that event, so choosing one also deselects the others.
 */
#include "gameplay/hud/option_card.h"

#include <cctype>

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events_manager.h"
#include "gameplay/gameplay_controller.h"

namespace salon {

void OptionCard::OnEnable() { EventsManager.OnChoiceOptionSelected.Add(this, &OptionCard::OptionSelected); }

void OptionCard::OnDisable() { EventsManager.OnChoiceOptionSelected.RemoveAll(this); }

void OptionCard::Init(const ResourcesSprite& sprite, int index, bool isRv, bool isRequired,
                      const Callback<>& OnclickAction) {
  m_Index = index;
  // The two flags part later: choosing the card clears rvStatus, while rvCard stays and keeps the
  // selection background on.
  rvCard = rvStatus = isRv;
  SetResourcesSprite(m_Picture, sprite);
  m_Hint->SetActive(isRequired);
  m_RvIcon->SetEnabled(isRv);
  m_PremiumObjectContainer->SetActive(isRv);
  particleSystem->Owner()->SetActive(isRv);
  m_SelectionBg->Owner()->SetActive(isRv);
  if (isRv) {
    m_MainBg->color = m_MainBgSelectionColor;
    m_SelectionBg->color = m_SelectionBgSelectionColor;
  }
  // Without this, a second Init would leave the button running both actions.
  m_Button->OnClick.Clear();
  m_Button->OnClick.Add(this, [OnclickAction] { OnclickAction(); });
  ScaleTo(m_DefaultScale);
}

void OptionCard::InitTag(bool hasTag, const std::string& tag) {
  // A card may have no name tag, in which case there is nothing to fill.
  if (!m_NameTag) return;
  m_NameTag->SetActive(hasTag);
  std::string& text = m_NameTagText->text = tag;
  // Taking the letter as unsigned matters, because toupper is undefined for negative values other
  // than EOF.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
}

void OptionCard::SetHearts(int hearts) { HeartsText->text = fmt::format("+{}", hearts); }

void OptionCard::ScaleTo(float scale) {
  // A quick change of choice would otherwise leave two tweens pulling the scale different ways.
  t_scale.Kill();
  t_scale = tween::Scale(Owner(), scale, 0.5f);
}

void OptionCard::OptionSelected(int index) {
  isSelected = index == m_Index;
  ScaleTo(isSelected ? m_SelectedScale : m_DefaultScale);
  handle->SetActive(!isSelected);
  m_SelectionBg->Owner()->SetActive(isSelected || rvCard);
  if (!isSelected) return;
  rvStatus = false;
  m_RvIcon->SetEnabled(false);
  m_Animator->Play("Click", 0, 0.0f);
}

void OptionCard::PlayHeartCollectAnimation() {
  constexpr int kFlyingHearts = 8;
  // Sets the flag and tests its old value in one step, so choosing the wished card again does not
  // pay its hearts twice.
  if (std::exchange(_heartCollected, true)) return;
  const Ref<GameplayController> gameplay = GameManager::Instance()->m_Gameplay;
  gameplay->FlyHeartsToBar(HeartsText->Owner()->Position(), kFlyingHearts);
  m_Hint->SetActive(false);
  gameplay->HeartsCollected(0);
  gameplay->HeartsCollectedByTool();
}

void OptionCard::PlayOutAnimation() { m_Animator->Play("Out"); }

}  // namespace salon
