/*
 * Drives the steps in which the player picks a nail shape and the tool then moves from point to
 * point. `OfferShapes` opens the tray, and the first card tapped goes through `UpdateNailShape` to
 * `StartShaping`. From there `MoveToNextPoint` advances `m_PointIndex` and calls the subclass's
 * `MoveToPoint`, which can use `TravelTo`; arrival is reported through `OnPointReached`.
 * `FinishShaping` scores and closes the step.
 */
#include "tools/nails/nail_shaping_tool.h"

#include "character/character_nail_refs.h"
#include "core/level_data.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "foundation/utils.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/choice_selection_view.h"

namespace salon {

void NailShapingTool::LoadShaping(int heartCollectors) {
  Gameplay()->AddHeartCollector(heartCollectors);
  InstantiateDefaultSkin();
  m_RequiredToolSkin = 0;
  ToolCompleted = false;
  isAllSet = true;
}

void NailShapingTool::OnEnable() {
  m_Tool->SetPosition(m_StartPoint->Position());
  m_IsAtPoint = false;
}

void NailShapingTool::OnDisable() {
  // `UpdateNailShape` unsubscribes itself, so this matters when the tool is disabled before a
  // shape was chosen.
  EventsManager.OnChoiceOptionSelected.Remove(this, &NailShapingTool::UpdateNailShape);
  m_IsAtPoint = false;
}

void NailShapingTool::OfferShapes() {
  using enum ToolType;
  const LevelData& level = Level();
  if (!level.HasTool(Tool27_NailCleaner) && !level.HasTool(Tool25_NailBuff) && !level.HasTool(Tool12_HairTweezer)) {
    Nails()->SetupNails(1, m_ToolType);
  }
  // `nailType` counts from 1 and the cards from 0: for type 4 the wished card is 3, which gets the
  // hint and heads the order.
  const int wished = level.nailType - 1;
  const int shapes = static_cast<int>(m_NailLevelsRefs->NailShapesList.size());
  m_toolSelectionView->Populate({.card = m_NailShapeOptionCard,
                                 .toolType = Tool21_NailCutter,
                                 .hintId = wished,
                                 .icons = m_NailLevelsRefs->GetNailShapeIcons(),
                                 .premiumOptions = {3, 4, 5, 6},
                                 .groupSpacing = -10,
                                 .hasHeader = true,
                                 .header = "Select Nail Shape",
                                 .hasTag = true,
                                 .tags = m_NailLevelsRefs->GetNailShapeTags(),
                                 .order = Utils::GetOrderedList(shapes, {wished})});
  m_toolSelectionView->Show(false);
  EventsManager.OnChoiceOptionSelected.Add(this, &NailShapingTool::UpdateNailShape);
  tween::DelayedCall(this, 1, [] { EventsManager.DoFireShowNailRequirementIconEvent(true); });
}

// The same shift applies here: type 4 matches style index 3.
bool NailShapingTool::IsRightShape() const { return Level().nailType == Nails()->nailStyleIndex + 1; }

void NailShapingTool::UpdateNailShape(int index) {
  // One tap settles the shape. Unsubscribing now keeps a later choice from the tray of skins from
  // being taken as another shape.
  EventsManager.OnChoiceOptionSelected.Remove(this, &NailShapingTool::UpdateNailShape);
  Nails()->SetupNails(index + 1, m_ToolType);
  m_toolSelectionView->Hide();
  VoiceOpinion(IsRightShape());
  StartShaping();
}

void NailShapingTool::StartShaping() {
  OnShapeSettled();
  m_IsAtPoint = false;
  // `MoveToNextPoint` increments before it moves, so -1 makes point 0 the first.
  m_PointIndex = -1;
  tween::DelayedCall(this, 0.2f, [this] { MoveToNextPoint(); });
  tween::DelayedCall(this, 0.5f, [this] { PopulateToolChoices(RequiredSkinForStep()); });
}

void NailShapingTool::MoveToNextPoint() {
  m_IsAtPoint = false;
  ++m_PointIndex;
  MoveToPoint();
}

void NailShapingTool::TravelTo(Vec3 position, Quat rotation) {
  // A travel still under way is stopped, so that two do not pull at the tool at once.
  m_Travel.Kill();
  m_Travel = tween::NewSequence(this)
                 .Append(tween::RotateTo(m_Tool, rotation, 0.5f))
                 .Insert(0.1f, tween::Move(m_Tool, position, 0.4f))
                 .OnComplete([this] {
                   // Set before the hook runs, so that a hook which sets out again at once can
                   // clear it through `MoveToNextPoint`.
                   m_IsAtPoint = true;
                   OnPointReached();
                 });
}

void NailShapingTool::React() {
  if (Random.Int(0, 2) == 0) {
    Smile();
  } else {
    EventsManager.DoFirePlaySingleGaspExpressionEvent(CharacterExpressionType::None);
  }
  ShowHearts();
}

void NailShapingTool::CalculateToolSatisfaction() {
  // The base score must come first, since the next line averages it with the shape's. A base score
  // of 1 with a wrong shape gives (1 + 0.3333) / 2, about 0.67.
  NailTool::CalculateToolSatisfaction();
  m_Satisfaction = (m_Satisfaction + (IsRightShape() ? 1 : kWrongChoice)) / 2;
}

void NailShapingTool::FinishShaping(const std::string& analyticsName) {
  CalculateToolSatisfaction();
  AnalyticsManager::LogToolCompleteEvent(analyticsName, false);
  ToolCompleteAndMove();
  DisableChoiceMenu();
}

}  // namespace salon
