/*
 * Scatters marks over the customer's leg and lets the player move a spray whose trigger shrinks
 * each mark it touches. `OnUpdate` moves the choice menu aside, `OnStep` moves the tool and times
 * its ring and sound, and `BloodMarkDetected` counts the marks down until it clears the last few
 * and schedules `ToolComplete`. `_bloodMarkList` holds only the unsprayed marks, while the pool
 * also has those that are still shrinking.
 */
#include "tools/care/disinfectant_face_spray_new.h"

#include "character/character_controls.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "foundation/subscribtion_methods.h"
#include "foundation/utils.h"
#include "tools/care/wax_points.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

constexpr int kMarks = 30;
/// With no more than these left, they vanish by themselves.
constexpr size_t kForgivenMarks = 3;
constexpr float kTickSeconds = 0.5f;

void RemoveBloodMark(Ref<Node> mark) {
  constexpr float kShrinkSeconds = 0.5f;
  tween::Scale(mark, 0.0f, kShrinkSeconds).Ease(Ease::InBounce).OnComplete([mark] { mark->SetActive(false); });
}

void Smile() { EventsManager.DoFirePlaySingleHappyExpressionEvent(CharacterExpressionType::None); }

bool IsPointerOnWork() { return !Utils::IsPointerOverUIObject(Input.PointerPosition()); }

}  // namespace

void DisinfectantFaceSprayNEW::Initialize() {
  EventsManager.OnSpawnBloodMarks.Add(this, &DisinfectantFaceSprayNEW::SpawnBloodMarks);
  AddOnTriggerEnterListener(rb_InfectionDetector, this, &DisinfectantFaceSprayNEW::BloodMarkDetected);
  _pool = {Owner(), _mark};
  UpdateToolOptionData();
}

void DisinfectantFaceSprayNEW::LoadLevel(const LevelData& /*level*/) {
  // Done before the early return, so old marks go even when this level does not use the tool.
  RemoveBloodMarks();
  if (!m_IsToolInUse) return;
  ForceMoveToAwayPoint();
  InstantiateDefaultSkin();
  m_Completed = _isSoundPlaying = false;
  _expressionTimePassed = 0;
  ResetHeartsTime();
  isAllSet = true;
}

void DisinfectantFaceSprayNEW::ResetTool() {
  m_DragMovement = Vec3{0};
  // While the tool runs, a reset only drops the pending drag; the marks stay as they are.
  if (!IsRunning()) RemoveBloodMarks();
}

void DisinfectantFaceSprayNEW::OnToolStatusChanged(bool status) {
  m_Tool->SetActive(status);
  Circle->SetActive(false);
  if (status) {
    TweenToStartPoint();
    PopulateToolChoices(RequiredSkinForStep());
    SpawnBloodMarks();
  } else {
    DisableChoiceMenu();
    RemoveBloodMarks();
  }
}

void DisinfectantFaceSprayNEW::OnToolDrag(Vec2 delta) {
  constexpr float kUnitsPerPixel = 0.0125f;
  AddDrag(delta, kUnitsPerPixel);
}

void DisinfectantFaceSprayNEW::InstantiateToolSkin(int index, Vec3 pos, Quat rot, Vec3 scale, Ref<Node> parent) {
  AbstractTool::InstantiateToolSkin(index, pos, rot, scale, parent);
  if (!m_IsToolFunctional && IsRunning()) TweenToStartPoint();
}

void DisinfectantFaceSprayNEW::SpawnBloodMarks() {
  constexpr float kScale = 0.003f;
  constexpr float kLift = 0.0004f;
  // Both the event and `OnToolStatusChanged` call this; the flag lets only the first call spawn,
  // until `RemoveBloodMarks` clears it.
  if (std::exchange(_bloodMarksSpawned, true)) return;
  const Ref<WaxPoints> leg = Customer()->m_WaxPoints;
  for (int i = 0; i < kMarks; ++i) {
    const Ref<Node> mark = _pool.Get()->Owner();
    const VertexData point = leg->GetRandomPointOnLeg();
    mark->SetParent(leg->LegTransform());
    // Turning the right axis onto the surface normal makes `Right()` point out of the skin, so the
    // lift below raises the mark just clear of it.
    mark->Scaled(kScale)->SetRotation(FromToRotation(kRight, point.Normal));
    mark->SetPosition(point.Position + mark->Right() * kLift);
    mark->SetActive(true);
    _bloodMarkList.push_back(mark);
  }
}

void DisinfectantFaceSprayNEW::RemoveBloodMarks() {
  // A completion still pending would otherwise end the step after its marks were taken away.
  m_Completion.Kill();
  _bloodMarksSpawned = false;
  _bloodMarkList.clear();
  for (const Ref<Collider>& mark : _pool.ActiveObjects()) {
    // An unfinished shrink would switch the mark off after the pool had handed it out again.
    if (mark) tween::Kill(mark->Owner());
  }
  _pool.Reset();
}

void DisinfectantFaceSprayNEW::BloodMarkDetected(Collider& other) {
  constexpr float kCompletionDelay = 0.75f;
  const Ref<Node> mark = other.Owner();
  // Nothing is erased for a mark already hit, which stays active while it shrinks, or for an
  // unrelated collider; so each mark counts once.
  if (std::erase(_bloodMarkList, mark) == 0) return;
  RemoveBloodMark(mark);
  m_SprayParticles->Play();
  if (_bloodMarkList.size() > kForgivenMarks) return;

  // Of 30 marks, the 27th hit leaves 3 and leads here. The list is emptied before the rest shrink,
  // so later touches find nothing and the completion is scheduled once. At normal speed its delay
  // of 0.75 seconds outlasts the shrink of 0.5.
  std::ranges::for_each(std::exchange(_bloodMarkList, {}), RemoveBloodMark);
  m_Completion = tween::DelayedCall(this, kCompletionDelay, [this] { ToolComplete(); }).Unscaled();
  DisableChoiceMenu();
}

void DisinfectantFaceSprayNEW::OnUpdate() {
  if (_bloodMarkList.empty()) return;
  if (Input.Pressed() && IsPointerOnWork()) MoveChoiceMenuDown(true);
  if (Input.Released()) MoveChoiceMenuDown(false);
}

void DisinfectantFaceSprayNEW::OnStep() {
  if (Input.Pressed()) HapticsController.SoftImpact();
  if (Input.Released()) {
    Circle->SetActive(false);
    SoundsController::StopToolSound(m_ToolType);
    _isSoundPlaying = false;
  }
  const bool spraying = Input.Held() && IsPointerOnWork() && !m_Completed;
  if (spraying) Spray();

  // Only spraying renews `lastPaintTime`, so the particles outlast the finger a little: after a
  // tick at 10.0 seconds and a release at 10.2, `TakeBrushOut` waits until just past 10.5. It then
  // runs at each step until spraying resumes, and `isBrushOnScreen` keeps it from resetting the
  // rotation more than once.
  if (Time.Now() - lastPaintTime <= kTickSeconds) return;
  if (!spraying) return TakeBrushOut();
  Circle->SetActive(true);
  isBrushOnScreen = true;
  if (!std::exchange(_isSoundPlaying, true)) SoundsController::PlayToolActionSound(m_ToolType);
  lastPaintTime = Time.Now();
}

void DisinfectantFaceSprayNEW::Spray() {
  constexpr float kSecondsBetweenSmiles = 2;
  if (Elapses(_expressionTimePassed, kSecondsBetweenSmiles)) Smile();
  FollowDrag(m_toolSensitivity);
  TurnTowards(m_Tool, m_LookTarget->Position());
  TurnFromCamera(m_Tool);
  CheckForHearts();
  if (!_isSoundPlaying) SoundsController::StartToolSound(m_ToolType);
}

void DisinfectantFaceSprayNEW::TakeBrushOut() {
  if (std::exchange(isBrushOnScreen, false)) Customer()->ResetRotation();
  Circle->SetActive(false);
  m_SprayParticles->Stop();
}

void DisinfectantFaceSprayNEW::ToolComplete() {
  m_SprayParticles->Stop();
  Smile();
  // Keeps `OnStep` from spraying on if the finger is still down.
  m_Completed = true;
  Customer()->ResetRotation();
  Customer()->DeactivateAllInfections();
  ToolCompleteAndMove();
  AnalyticsManager::LogToolCompleteEvent("disinfectant_spray");
  SoundsController::StopToolSound(m_ToolType);
  HapticsController.SoftImpact();
}

}  // namespace salon
