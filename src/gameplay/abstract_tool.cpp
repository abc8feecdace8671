/*
 * Carries out the shared life of a tool: following the finger inside its box, flying in and away,
 * offering skins in the HUD's tray, and scoring the result. A skin tool caches its cards first,
 * then opens the tray; a choice arrives through the global events manager, swaps the model and
 * makes the tool functional. The score has to be calculated before the tool completes, because
 * completion reports it and then flies the tool off. Listeners hear of the completion only when
 * that flight ends.
 */
#include "gameplay/abstract_tool.h"

#include "core/game_const.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/render/camera.h"
#include "foundation/events_manager.h"
#include "foundation/layers.h"
#include "foundation/sounds_controller.h"
#include "gameplay/drag_box.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/choice_selection_view.h"
#include "gameplay/hud/gameplay_view.h"

namespace salon {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kSkinSlideSeconds = 0.2f;
constexpr float kWrongSkinSatisfaction = 0.3333f;
constexpr float kSecondsBetweenHearts = 2;

}  // namespace

Ref<GameplayController> AbstractTool::Gameplay() { return GameManager::Instance()->m_Gameplay; }

Ref<GameplayView> AbstractTool::Hud() { return GameManager::Instance()->m_GamePlayView; }

Ref<CharacterControls> AbstractTool::Customer() { return GameConst.CurrentCharacter; }

// The incoming z is put back after the clamp; the box's default depth of 0 would otherwise flatten
// the tool's own.
Vec3 AbstractTool::LimitPosition(Vec3 position) const {
  return WithZ(ClampToBox(position, movementLimit, centerOffsetPositive, centerOffsetNegative), position.z);
}

Vec3 AbstractTool::LimitPositionFromAbove(Vec3 position) const {
  return WithY(ClampToBox(position, movementLimit, centerOffsetPositive, centerOffsetNegative), position.y);
}

// The target is clamped before the blend, so a tool outside the box glides in rather than jumps.
// At rate 10 and a time step of 0.02 s it covers a fifth of the way to the target.
void AbstractTool::FollowDrag(float rate) {
  const Vec3 position = m_Tool->Position();
  m_Tool->SetPosition(Lerp(position, LimitPosition(position + TakeDragStep(m_DragMovement)), Time.Delta() * rate));
}

Sequence AbstractTool::FlyTo(Ref<Node> point) {
  // Tied to nothing, so that the play loop's clearing of the tool's tweens does not cut a flight short.
  return tween::NewSequence({})
      .Append(tween::RotateTo(m_Tool, point->Rotation(), kFlightSeconds).Ease(Ease::InQuad))
      .Join(tween::Move(m_Tool, point->Position(), kFlightSeconds).Ease(Ease::InQuad));
}

void AbstractTool::TweenToStartPoint() {
  // Ends the earlier flight home, so that two sequences do not steer the tool at once.
  _toolMoveToStartSequence.Kill();
  _toolMoveToStartSequence = FlyTo(m_StartPoint);
}

void AbstractTool::ToolCompleteAndMove() {
  ToolCompleted = true;
  // Reads the score as it stands now, before the flight; a score calculated later would not reach
  // the gameplay controller.
  Gameplay()->SetToolSatisfaction(m_ToolType, m_Satisfaction);
  _toolSequence.Kill();
  _toolSequence = FlyTo(m_AwayPoint).OnComplete(this, [this] { OnToolCompleted.Raise(); });
}

void AbstractTool::ForceMoveToAwayPoint() {
  tween::Kill(m_Tool);
  m_Tool->SetPosition(m_AwayPoint->Position());
}

CameraToolControlsData AbstractTool::GetCameraControls() const {
  CameraToolControlsData controls = ToolCameraControls;
  controls.Tool = m_Tool;
  return controls;
}

void AbstractTool::UpdateToolOptionData() {
  m_toolSelectionView = Hud()->m_choiceSelectionView;
  // The tray is looked up on each call, but the card lists are filled only once. Without the early
  // return a second call would double every icon, and because of it later changes to the cards are
  // not picked up.
  if (!_toolSprites.empty()) return;
  for (const OptionModel& option : m_OptionCardData.CardProperty) {
    _toolSprites.push_back(option.IconRef);
    _toolTags.push_back(option.Tag);
    // The size is taken after the push, which gives the count from 1: video locks on the first and
    // third cards are stored as 1 and 3.
    if (option.RV) _rvIndexes.push_back(static_cast<int>(_toolSprites.size()));
  }
}

// Wishes are listed by skin step, not by tool. With wishes 2, 7 and four cards, step 0 yields 2,
// step 1 yields 0 because card 7 does not exist, and step 2 yields 0 because the list has ended.
int AbstractTool::RequiredSkinForStep() const {
  const std::vector<int>& wishes = GameManager::Instance()->CurrentLevel().m_RequiredToolSkins;
  const int step = GameConst.CurrentToolSkinCount;
  if (step >= std::ssize(wishes)) return 0;
  const int wish = wishes.at(step);
  return wish > 0 && wish < std::ssize(m_OptionCardData.CardProperty) ? wish : 0;
}

// Needs the tray and the cached lists from UpdateToolOptionData. The tool stops being functional
// here and becomes so again only when a chosen model has been put in place.
void AbstractTool::PopulateToolChoices(int requiredID) {
  ToolCompleted = false;
  m_IsToolFunctional = false;
  m_RequiredToolSkin = requiredID;
  RegisterChoiceOptionsEvents();
  m_toolSelectionView->Populate({
      .card = m_OptionCardData.Card,
      .toolType = m_ToolType,
      .hintId = requiredID,
      .icons = _toolSprites,
      .premiumOptions = _rvIndexes,
      .groupSpacing = m_OptionCardData.GroupSpacing,
      .hasHeader = m_OptionCardData.ShowHeader,
      .header = m_OptionCardData.HeaderText,
      .hasTag = m_OptionCardData.ShowTag,
      .tags = _toolTags,
      .isToolSkins = true,
  });
  m_toolSelectionView->Show(false);
}

void AbstractTool::RegisterChoiceOptionsEvents() {
  // Removing first leaves a single subscription however often the tray is opened; with two, one
  // choice would swap the skin twice.
  UnregisterChoiceOptionsEvents();
  EventsManager.OnChoiceOptionSelected.Add(this, &AbstractTool::SetToolSkin);
}

void AbstractTool::UnregisterChoiceOptionsEvents() {
  EventsManager.OnChoiceOptionSelected.Remove(this, &AbstractTool::SetToolSkin);
}

void AbstractTool::DisableChoiceMenu() {
  Hud()->m_choiceSelectionView->Hide();
  UnregisterChoiceOptionsEvents();
}

void AbstractTool::MoveChoiceMenuDown(bool status) { Hud()->m_choiceSelectionView->MoveChoiceMenuDown(status, false); }

void AbstractTool::SetToolSkin(int index) {
  // Must come first: it records the selected index, which the expression then compares with the
  // wished one.
  UpdateToolSkin(index);
  PlayerSkinSelectionExpression();
}

void AbstractTool::PlayerSkinSelectionExpression() {
  if (IsRightSkinSelected()) {
    SoundsController::PlayHappySound(true);
    EventsManager.DoFirePlaySingleHappyExpressionEvent(CharacterExpressionType::None);
  } else {
    EventsManager.DoFirePlaySingleAngryExpressionEvent(CharacterExpressionType::None);
  }
}

void AbstractTool::UpdateToolSkin(int index) {
  m_SelectedToolSkin = index;
  // An empty parent means that the resting pose has not been read yet.
  if (!m_SkinRest.parent) {
    m_SkinRest = {m_ToolSkin->Parent(), m_ToolSkin->LocalPosition(), m_ToolSkin->LocalRotation(),
                  m_ToolSkin->LocalScale()};
  }
  // Stops a slide still under way from an earlier choice, so that it does not compete with the new
  // one.
  tween::Kill(m_ToolSkin);
  // The old model is destroyed only once it has reached the away point. The pose passed on is the
  // stored one, since the model itself has moved. The tool becomes functional as the new model
  // starts its slide in, not at the end of it.
  tween::Move(m_ToolSkin, m_AwayPoint->Position(), kSkinSlideSeconds).OnComplete(this, [this, index] {
    Destroy(m_ToolSkin);
    InstantiateToolSkin(index, m_SkinRest.position, m_SkinRest.rotation, m_SkinRest.scale, m_SkinRest.parent);
    m_IsToolFunctional = true;
  });
}

// Rotation and scale apply at once, and only the position is animated. The new clone replaces the
// reference to the old model, so the caller has to destroy that one beforehand.
void AbstractTool::InstantiateToolSkin(int index, Vec3 pos, Quat rot, Vec3 scale, Ref<Node> parent) {
  m_ToolSkin = Clone(m_OptionCardData.CardProperty.at(index).ToolPrefab, parent);
  m_ToolSkin->SetLayer(layers::kProcedure);
  m_ToolSkin->SetLocalRotation(rot);
  m_ToolSkin->SetLocalScale(scale);
  tween::MoveLocal(m_ToolSkin, pos, kSkinSlideSeconds);
}

void AbstractTool::CalculateToolSatisfaction() {
  // The wished skin scores 1 and any other about a third. Call this before ToolCompleteAndMove,
  // which passes the score on.
  m_Satisfaction = IsRightSkinSelected() ? 1 : kWrongSkinSatisfaction;
  if (IsRightSkinSelected()) Gameplay()->HeartsCollectedByTool();
}

void AbstractTool::ShowHearts() { EventsManager.DoFireShowHeartsEvent(m_Tool->Position()); }

// The timer advances only when this is called, so a pause in the work keeps the time gathered so
// far, and two calls in one frame would count that frame twice.
void AbstractTool::CheckForHearts() {
  if (_timePassedToShowHeart > kSecondsBetweenHearts) {
    ShowHearts();
    ResetHeartsTime();
  }
  _timePassedToShowHeart += Time.Delta();
}

// Adds a new child node on each call, so call it once for each mask. Where nothing on the mask
// layer is in view, the target stays white.
Ref<Camera> AbstractTool::CreateMaskCamera(std::shared_ptr<RenderTexture> target) {
  const Ref<Camera> camera = Owner()->AddChild("MaskCamera")->Add<Camera>();
  camera->orthographic = true;
  camera->orthographic_size = 5;
  camera->layer_mask = MaskOf(layers::kMakeUpMask);
  camera->background = kWhite;
  camera->target = std::move(target);
  return camera;
}

}  // namespace salon
