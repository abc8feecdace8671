// The HUD's life, its tool panels and its buttons. Its effects are in gameplay_view_effects.cpp.

#include "gameplay/hud/gameplay_view.h"

#include "core/game_const.h"
#include "core/game_data_controller.h"
#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/extension_methods.h"
#include "gameplay/abstract_tool.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_world_refs.h"
#include "gameplay/hud/level_progress_handler.h"
#include "gameplay/hud/round_scroller.h"
#include "gameplay/normal_procedure.h"

namespace salon {
namespace {

/// How far below its place a panel waits, in world units.
constexpr float kPanelDrop = 1000;
constexpr float kPanelSlideSeconds = 0.5f;
/// No emoticon interrupts the start of a step.
constexpr float kQuietSeconds = 5;

/// The stretch of the level's progress line that a step fills.
Vec2 ProgressSpan(ToolType toolType) {
  // The spans meet end to end, so the line does not jump between these steps. The last three tools
  // share one span, and a tool not listed keeps the progress at 0.
  switch (toolType) {
    case ToolType::Tool0_Trimmer:
      return {0, 0.36f};
    case ToolType::Tool1_EyeMakeup:
      return {0.36f, 0.63f};
    case ToolType::Tool2_EyeLiner:
    case ToolType::Tool3_FaceMask:
    case ToolType::Tool4_WaxStrip:
      return {0.63f, 1};
    default:
      return {0, 0};
  }
}

}  // namespace

// An index outside the list hides every variant.
void ToolsView::Init(int index) {
  for (int i = 0; i < std::ssize(v_Tools); ++i) v_Tools[i]->SetActive(i == index);
}

void GameplayView::OnCreate() {
  AngerFiller->fill = GameplayController::kCalmAnger;
  AddListener(m_ResetButton, {this, [this] { m_ResetClicked.Raise(); }});
  AddListener(m_RetryDailogueButton, {this, [this] { m_RetryClicked.Raise(); }});
  AddListener(m_NextButton, {this, [this] { NextButtonClickedEvent.Raise(); }});
}

void GameplayView::OnUpdate() {
  // Stops counting once it reaches zero or just below, which TimerToShowText reads as ready.
  if (timerToShowExpressions > 0) timerToShowExpressions -= Time.Delta();
}

void GameplayView::Display() {
  m_NextButtonText->text = "NEXT";
  m_LevelText->text = fmt::format("LEVEL {}", GameManager::Instance()->m_GameData->m_LevelNumber);
  if (m_MakeupView->ActiveSelf()) OnLoadMakeupData.Raise();
  m_Flash->Owner()->SetActive(false);
  SetHudCharacterStatus(true);
  BaseUIScreen::Display();
}

void GameplayView::ShowTool(ToolType toolType) {
  timerToShowExpressions = kQuietSeconds;
  // Must come before m_CurrentTool is replaced, or the old panel would stay on screen. Showing the
  // same tool twice also works: AnimateTool completes the hide that has just begun and then brings
  // the panel back in.
  HideCurrentToolUI();
  SetToolProgress(0, toolType);
  m_CurrentTool = m_ToolsMenu.at(IndexOf(toolType));
  if (const Ref<ToolsView> variants = m_CurrentTool->Get<ToolsView>()) {
    // The variant is picked while the panel is still out of view, so the wrong tool does not slide
    // in.
    variants->Init(GameManager::Instance()->m_Gameplay->FindProcedureObject(toolType)->CurrentTool()->ToolIndex);
  }
  AnimateTool(m_CurrentTool);
  if (toolType == ToolType::Tool2_EyeLiner) CreateEyeLinersUI();
}

void GameplayView::AnimateTool(Ref<Node> panel) {
  // Completing a running slide puts the panel at its resting place before that place is read. Read
  // halfway, the position would become the new target and the panel would drift with each
  // interrupted slide.
  tween::KillAndComplete(panel);
  const Vec3 place = panel->Position();
  panel->SetPosition(place - kUp * kPanelDrop);
  panel->SetActive(true);
  tween::Move(panel, place, kPanelSlideSeconds).Ease(Ease::Linear);
}

void GameplayView::HideTool(Ref<Node> panel) {
  tween::KillAndComplete(panel);
  const Vec3 place = panel->Position();
  // The panel is put back at its place as it is switched off, because AnimateTool takes the
  // position it finds as the place to slide to.
  tween::MoveY(panel, place.y - kPanelDrop, kPanelSlideSeconds).Ease(Ease::Linear).OnComplete([panel, place] {
    panel->SetPosition(place);
    panel->SetActive(false);
  });
}

void GameplayView::HideCurrentToolUI() {
  if (m_CurrentTool) HideTool(m_CurrentTool);
}

// Switches the panels off at once, with no slide, and sets the current cell's progress to 0.
void GameplayView::HideAllTools() {
  for (const Ref<Node>& panel : m_ToolsMenu) panel->SetActive(false);
  SetToolProgress(0, ToolType::Tool0_Trimmer);
}

void GameplayView::SetToolUI(int currentTool, int nextTool) {
  CurrentTool->sprite = ToolsImages.at(currentTool);
  // Tested before the lookup, since at() would throw on -1.
  if (nextTool == -1) {
    NextTool->Owner()->SetActive(false);
  } else {
    NextTool->sprite = ToolsImages.at(nextTool);
  }
}

// Maps a step's own 0 to 1 onto its span: half of Tool1_EyeMakeup gives 0.36 + 0.5 * 0.27 = 0.495.
void GameplayView::SetToolProgress(float toolProgress, ToolType toolType) {
  const Vec2 span = ProgressSpan(toolType);
  levelProgressHandler->SetCurrentTileProgress(Lerp(span.x, span.y, toolProgress));
}

void GameplayView::UpdateDiyMakeupState(bool state) { m_MakeupView->SetActive(state); }

void GameplayView::CreateEyeLinersUI() {
  const auto procedure = gameplayWorldRefs->m_Tools[IndexOf(ToolType::Tool2_EyeLiner)].As<EyeLinerProcedure>();
  std::vector<ScrollItemData> items;
  for (const SpritePtr& thumbnail : gameplayWorldRefs->m_EyebrowLevelsRefs->EyeLinerThumbnails) {
    // The list's size before the push numbers the items 0, 1, 2 and so on. Each callback captures
    // its own copy, so it reports its own style.
    const int index = static_cast<int>(items.size());
    items.push_back({index, thumbnail, [procedure, index] { procedure->OnEyeLinerChanged(index); }});
  }
  eyelinerRoundScroller->Reset();
  // With fewer styles than the start index needs, the dial starts at the middle one, which has neighbours on both
  // sides, rather than at the last with the others all on its left.
  eyelinerRoundScroller->InitializeUI(items,
                                      std::min(GameConst.EyelinerInitialIndex, static_cast<int>(items.size()) / 2));
}

void GameplayView::EnableNextButton() {
  // A button that is already active is left as it is, including its interactable flag.
  if (m_NextButton->Owner()->ActiveSelf()) return;
  m_NextButton->interactable = true;
  m_NextButton->Owner()->SetActive(true);
}

void GameplayView::DisableNextButton() {
  nextButtonSequence.Kill();
  m_NextButton->Owner()->SetActive(false);
}

void GameplayView::TweenActionButton() {
  const Ref<Node> button = m_NextButton->Owner();
  tween::Kill(button);
  // A punch that was cut short can leave the button off its size, and the next punch would then
  // swing around that wrong scale.
  button->SetLocalScale(kNextButtonScale);
  if (button->ActiveInHierarchy()) return;
  button->SetActive(true);
  tween::NewSequence(this)
      .Append(tween::PunchScale(button, Vec3{0.02f}, 0.5f, {.vibrato = 3}).Ease(Ease::InBounce))
      .AppendInterval(1.5f)
      .Loops(kForever);
}

Vec3 GameplayView::ReturnNextButtonPos() const { return m_NextButton->Owner()->Position(); }

void GameplayView::SetNextStepAction(const Callback<>& action) {
  // Clearing first keeps the actions of earlier steps from piling up on the shared button.
  m_NextStep->OnClick.Clear();
  if (action) AddListener(m_NextStep, action);
}

void GameplayView::MoveToNextStep(bool check) {
  constexpr float kSlideDistance = 100;
  constexpr float kSlideSeconds = 0.2f;
  const Ref<Node> button = m_NextStep->Owner();
  m_NextStep->interactable = check;
  button->SetActive(check);
  // The entrance plays once for each view. After that the button simply appears, and hiding it
  // takes the same path, which stops the nudges and restores full size.
  if (!check || m_SeenNextButton) {
    DisableNextButtonSequence();
    return;
  }
  m_SeenNextButton = true;
  // At scale 0 the jump to x = 100 is not seen. The button then slides back to 0 while growing to
  // full size in 0.2 s, and the nudges begin.
  button->SetLocalScale(0);
  tween::NewSequence(this)
      .Append(tween::MoveAnchoredX(m_NextStep->Frame(), kSlideDistance, 0.01f))
      .Append(tween::MoveAnchoredX(m_NextStep->Frame(), 0, kSlideSeconds))
      .Join(tween::Scale(button, 1, kSlideSeconds))
      .OnComplete([this] { AnimateNextButton(); });
}

void GameplayView::AnimateNextButton() {
  const Sequence nudges = tween::NewSequence(this);
  // Truncating a number between 2 and 4 gives two or three nudges, or four only if the upper bound
  // itself is drawn.
  for (int left = static_cast<int>(Random.Float(2, 4)); left > 0; --left) {
    const Vec3 amount{Random.Float(0.05f, 0.12f)};
    nudges.Append(tween::PunchScale(m_NextStep->Owner(), amount, 0.25f, {.vibrato = 1, .elasticity = 0.1f}));
    nudges.AppendInterval(Random.Float(0.06f, 0.2f));
  }
  nudges.AppendInterval(Random.Float(2.5f, 5));
  // Each round ends by building the next one instead of looping, so the count, strengths and
  // pauses are drawn afresh. Storing every round here lets DisableNextButtonSequence kill the one
  // that is running.
  nextButtonSequence = nudges.AppendCallback([this] { AnimateNextButton(); });
}

void GameplayView::DisableNextButtonSequence() {
  nextButtonSequence.Kill();
  // Killing a punch leaves the scale wherever it was, so it is set back to 1 here.
  m_NextStep->Owner()->SetLocalScale(1);
}

}  // namespace salon
