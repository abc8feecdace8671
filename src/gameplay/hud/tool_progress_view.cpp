/*
 * Fills and advances the strip of tool icons for the current level, and passes piercing requests
 * on to the card of the right body part. Show collects the level's steps in the fixed order of the
 * table, lays out one slot for each and makes the first current; Advance then ticks icons off one
 * by one. toolTypes and _toolIcons run in parallel, and activeToolIndex points into both. The nail
 * card slides on its own, driven by an event that is subscribed to between Show and Hide.
 */
#include "gameplay/hud/tool_progress_view.h"

#include "character/customer_requirement_controller.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/ui/image.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/events_manager.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/piercing_indicator.h"
#include "gameplay/hud/tool_progress_icon_view.h"

namespace salon {
namespace {

/// The steps that have an icon. They are the first of any level, in this order.
constexpr std::pair<ToolType, ToolTypeUI> kStripSteps[] = {
    {ToolType::Tool29_FishPedicure, ToolTypeUI::Tool_FishPedicure},
    {ToolType::Tool20_Scrubber, ToolTypeUI::Tool_Scrubber},
    {ToolType::Tool19_LegWaxing, ToolTypeUI::Tool_LegWaxing},
    {ToolType::Tool13_DisinfectantSpray, ToolTypeUI::Tool_DisinfectantSpray},
    {ToolType::Tool28_Tweezer, ToolTypeUI::Tool_Tweezer},
    {ToolType::Tool25_NailBuff, ToolTypeUI::Tool_NailBuff},
    {ToolType::Tool27_NailCleaner, ToolTypeUI::Tool_NailCleaner},
    {ToolType::Tool21_NailCutter, ToolTypeUI::Tool_NailCutter},
    {ToolType::Tool22_NailFiler, ToolTypeUI::Tool_NailFiller},
    {ToolType::Tool23_NailPolish, ToolTypeUI::Tool_NailPolish},
    {ToolType::Tool24_NailStencil, ToolTypeUI::Tool_NailStencil},
};

constexpr float kSlotWidth = 172;
constexpr Vec2 kEmptyRowSize{656, 100};

// Decides whether the card of the wished nails is shown. Buffing and cleaning have icons in the
// strip but do not count here.
bool ShapesOrPaintsNails(ToolType step) {
  return step == ToolType::Tool21_NailCutter || step == ToolType::Tool22_NailFiler ||
         step == ToolType::Tool23_NailPolish || step == ToolType::Tool24_NailStencil;
}

}  // namespace

// Parks the card to the side; SlideInNailRequirementIcon later brings it to 0 or sends it out to
// -300.
void ToolProgressView::OnStart() { SlideNailCard(-200, 0.1f, kDefaultEase); }

void ToolProgressView::Show() {
  // Show may run again without a Hide between, and removing first keeps the handler from being
  // called twice for one event.
  EventsManager.OnShowNailRequirementIcon.RemoveAll(this);
  EventsManager.OnShowNailRequirementIcon.Add(this, &ToolProgressView::SlideInNailRequirementIcon);
  allToolContainer->SetActive(true);

  const LevelData& level = GameManager::Instance()->CurrentLevel();
  toolTypes.clear();
  // The table sets the order of the icons, whatever the order of the level's own tools, and a step
  // that the level lacks takes no slot.
  for (const auto& [step, icon] : kStripSteps) {
    if (level.HasTool(step)) toolTypes.push_back(icon);
  }
  // Must come before Activate, because it calls Show on the slots, which would kill the pulse of
  // the first icon and set it back to waiting.
  LayOutRow();
  activeToolIndex = 0;
  if (!toolTypes.empty()) _toolIcons[0]->Activate();

  RequiredNailContainer->SetActive(std::ranges::any_of(level.m_Tools, ShapesOrPaintsNails));
  RequiredNail->sprite = GameManager::Instance()->m_Gameplay->m_CustomerRequirementController->GetSprite();
  Owner()->SetActive(true);
}

void ToolProgressView::LayOutRow() {
  const int count = static_cast<int>(toolTypes.size());
  // Five icons give a width of 656 + 5 * 172 = 1516.
  hudContainerTransform->SetSize(kEmptyRowSize + Vec2{kSlotWidth * static_cast<float>(count), 0});
  for (const Ref<ToolProgressIconView>& slot : _toolIcons) slot->Owner()->SetActive(false);

  float shift = 0;
  for (int i = 0; i < count; ++i) {
    // Moving each node to the end in turn sorts the row. With five icons the order is two icons,
    // the portrait, three icons; with one, the portrait comes first.
    if (i == count / 2) playerImageObject->SetAsLastSibling();
    _toolIcons.at(i)->Owner()->SetAsLastSibling();
    _toolIcons[i]->Show(toolTypes[i]);
    // Odd and even counts end on different offsets: one icon gives 18.5, two give 5 and three give
    // 23.5.
    shift += i % 2 == 0 ? 18.5f : -13.5f;
  }
  baseHudTransform->SetAnchoredPosition({shift, 0});
  // The row is stretched over its container; only its left edge moves.
  const float inset = count == 1 ? -7 : 5;
  // The size shrinks by the inset while the centre moves by half of it, so the right edge stays
  // put. For a single icon the inset is negative and the row grows by 7 to the left.
  toolsTempParent->SetSize({-inset, 0});
  toolsTempParent->SetAnchoredPosition({inset / 2, 0});
}

void ToolProgressView::Hide() {
  allToolContainer->SetActive(false);
  tween::Kill(Owner());
  Owner()->SetActive(false);
  EventsManager.OnShowNailRequirementIcon.RemoveAll(this);
}

void ToolProgressView::SetNextToolActive() { Advance(true); }

void ToolProgressView::SetNextToolActive(ToolTypeUI toolTypeUI) {
  Advance(std::ranges::count(toolTypes, toolTypeUI) > 0);
}

// The current icon is ticked even when the strip may not move on. The index then stays, so the
// next call ticks the same icon again before it steps forward. At the last icon the index stays as
// well.
void ToolProgressView::Advance(bool mayMoveOn) {
  if (toolTypes.empty()) return;
  _toolIcons[activeToolIndex]->DeActivate();
  if (mayMoveOn && activeToolIndex + 1 < std::ssize(toolTypes)) _toolIcons[++activeToolIndex]->Activate();
}

void ToolProgressView::SlideInNailRequirementIcon(bool status) {
  SlideNailCard(status ? 0 : -300, 0.25f, status ? Ease::InBack : Ease::OutBack);
}

void ToolProgressView::SlideNailCard(float x, float seconds, Ease ease) {
  tween::MoveAnchoredX(requirementNailContainerMain, x, seconds).Ease(ease);
}

// Left and right, or upper and lower, share a card, which is why the placement is also handed to
// the card itself. A placement without a card gives null, and the callers then show nothing.
Ref<PiercingIndicator> ToolProgressView::CardFor(PiercingPlacement placement) const {
  switch (placement) {
    case PiercingPlacement::k_leftEar:
    case PiercingPlacement::k_rightEar:
      return earPiercingIndicator;
    case PiercingPlacement::k_leftEyebrow:
    case PiercingPlacement::k_rightEyebrow:
      return eyebrowPiercingIndicator;
    case PiercingPlacement::k_nose:
      return nosePiercingIndicator;
    case PiercingPlacement::k_upperLip:
    case PiercingPlacement::k_lowerLip:
      return lipsPiercingIndicator;
  }
  return nullptr;
}

void ToolProgressView::ShowPiercingRef(PiercingPlacement piercingPlacement) {
  // Clears the card of an earlier body part. ShowPiercingEarringDialog does not do this, so it
  // leaves other cards as they are.
  HidePiercingRef();
  if (const auto card = CardFor(piercingPlacement)) card->ShowPiercingRef(piercingPlacement);
}

void ToolProgressView::ShowPiercingEarringDialog(PiercingPlacement piercingPlacement, const EaringDataNew& earing) {
  if (const auto card = CardFor(piercingPlacement)) card->ShowEarringRef(earing, piercingPlacement);
}

// Asks each of the four cards for its owner without a null check, so all must be set beforehand,
// even if only one is in use.
void ToolProgressView::HidePiercingRef() {
  for (const auto& card :
       {earPiercingIndicator, eyebrowPiercingIndicator, nosePiercingIndicator, lipsPiercingIndicator}) {
    if (card->Owner()->ActiveSelf()) card->HidePiercingRef();
  }
}

}  // namespace salon
