/*
 * Runs the foot bath: a held finger makes the school feed, and each bite is stamped into a mask
 * that the foot's material reads. Touches switch _isPediActive, OnUpdate moves the school, and the
 * school reports its bites to ClearDeadSkin, which completes the step when no point is left
 * waiting. LoadLevel must run before the tool is switched on, since it fetches the customer's part
 * used there. EndPedicure is the common way out of feeding and stops fish, routines and haptics
 * together.
 */
#include "tools/care/fish_pedicure.h"

#include "character/character_controls.h"
#include "engine/input/input.h"
#include "foundation/analytics_manager.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/performance_optimization.h"
#include "foundation/shader_property.h"
#include "foundation/sounds_controller.h"
#include "foundation/utils.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/gameplay_view.h"

namespace salon {
namespace {

void PlayerHappyExpression() { EventsManager.DoFirePlaySingleHappyExpressionEvent(CharacterExpressionType::None); }

}  // namespace

void FishPedicure::Initialize() { m_School->OnDeadSkinEaten.Add(this, &FishPedicure::ClearDeadSkin); }

void FishPedicure::LoadLevel(const LevelData& /*level*/) {
  if (!m_IsToolInUse) return;
  Gameplay()->AddHeartCollector(1);
  Hud()->MoveToNextStep(false);
  _characterFishPedicure = Customer()->CharacterFishPedicure;
  _characterFishPedicure->GetFishPedicureMaterial()->SetTexture(ShaderProperty::Mask1, m_Rig->Mask());
  m_Rig->Clear();
  ToolCompleted = _isPediActive = false;
  ResetHeartsTime();
  isAllSet = true;
}

void FishPedicure::ResetTool() {
  if (!m_IsToolInUse) return;
  m_Rig->Clear();
  // The dead skin is back, so the fish must be able to eat all of it again.
  if (!IsRunning() || ToolCompleted || !_characterFishPedicure) return;
  // SetPoints would stop the fish by itself, but not the smiles, the haptics or _isPediActive.
  EndPedicure();
  m_School->SetPoints(_characterFishPedicure->GetVerticesInWorldPosition());
}

void FishPedicure::OnToolStatusChanged(bool status) {
  constexpr float kLingerSeconds = 1;
  constexpr float kShrinkSeconds = 0.35f;
  // A shrink still pending from the last switch-off would otherwise finish later, destroy the new
  // school and hide the basin.
  tween::Kill(m_Basin);
  if (status) {
    EventsManager.DoFireSetProcedureOrthoSizeEvent(ToolCameraControls.NormalZoom);
    Hud()->MoveToNextStep(false);
    Hud()->SetNextStepAction({this, &FishPedicure::StepCompleted});
    _characterFishPedicure->ActivateFishPedicure();
    m_Basin->Scaled(1)->SetActive(true);
    m_School->SetPoints(_characterFishPedicure->GetVerticesInWorldPosition());
    m_School->SpawnFish();
    m_Haptics->Initialize(0.2f, 0.5f, 1, 0, 0.05f, 0.5f);
    SoundsController::StartToolSound(m_ToolType);
  } else {
    _characterFishPedicure->DeactivateFishPedicure();
    Hud()->SetNextStepAction({});
    m_Rig->Clear();
    // The basin stands for 0.65 s and shrinks for 0.35 s, so it is gone after exactly one second.
    // The fish live until then because they are seen in it while it shrinks.
    tween::Scale(m_Basin, 0.0f, kShrinkSeconds)
        .Ease(Ease::InBack)
        .Delay(kLingerSeconds - kShrinkSeconds)
        .Unscaled()
        .OnComplete(this, [this] {
          m_School->DestroyPool();
          m_Basin->SetActive(false);
        });
  }
  UpdateWater();
}

void FishPedicure::UpdateWater() {
  const bool rich = PerformanceOptimization::Instance()->CurrentSettings().DeviceType > DevicePerformanceType::LowEnd;
  stylizedWater->SetActive(rich);
  simpleWater->SetActive(!rich);
}

bool FishPedicure::IgnoresTouch() const {
  return !IsRunning() || ToolCompleted || Utils::IsPointerOverUIObject(Input.PointerPosition());
}

void FishPedicure::OnTapHoldStart() {
  if (IgnoresTouch()) return;
  // A lift over the interface has left them feeding.
  if (_isPediActive) EndPedicure();
  _isPediActive = true;
  Start(PlayerHappyCR());
  Start(RandomHapticCR());
  HapticsController.SoftImpact();
  m_School->StartPedicure();
  m_Haptics->PlayHaptic();
  SoundsController::PlayToolActionSound(m_ToolType);
}

void FishPedicure::OnTapHoldEnd() {
  // A lift over the interface is dropped here too, so the feeding goes on until the next press or
  // the end of the step.
  if (IgnoresTouch()) return;
  HapticsController.SoftImpact();
  EndPedicure();
  SoundsController::StartToolSound(m_ToolType);
}

void FishPedicure::OnUpdate() {
  // Set in every update, so the hint follows both flags without any of the methods that change
  // them having to touch it.
  m_Hint->SetActive(!_isPediActive && !ToolCompleted);
  m_School->MoveFish();
  if (_isPediActive) CheckForHearts();
}

void FishPedicure::EndPedicure() {
  _isPediActive = false;
  StopRoutines();
  m_School->EndPedicure();
  m_Haptics->StopHaptic();
}

void FishPedicure::ClearDeadSkin(int vertexId, bool isLevelComplete) {
  // A copy, so that the random size and growth of this bite leave the rig's own stamp as it was.
  StampStyle bite = m_Rig->m_Stamp;
  bite.size = BrushSize.Draw();
  bite.grow_seconds = BrushScaleTime.Draw();
  m_Rig->Paint(_characterFishPedicure->GetUVPoint(vertexId), bite);
  if (isLevelComplete) StepCompleted();
}

void FishPedicure::StepCompleted() {
  // Two ways lead here, the last bite and the interface's next-step action, so a call after
  // completion must do nothing.
  if (ToolCompleted) return;
  Gameplay()->HeartsCollectedByTool();
  // Often runs inside the school's MoveFish. The fish are sent off but stay in the pool, which the
  // basin's shrinking destroys later.
  EndPedicure();
  PlayerHappyExpression();
  _characterFishPedicure->DeactivateFishPedicure();
  m_CleanParticle->Play();
  CalculateToolSatisfaction();
  Hud()->MoveToNextStep(false);
  AnalyticsManager::LogToolCompleteEvent("fish_pedicure");
  ToolCompleteAndMove();
  SoundsController::StopToolSound(m_ToolType);
  HapticsController.SoftImpact();
}

Routine FishPedicure::PlayerHappyCR() {
  constexpr float kSecondsBetweenSmiles = 2.5f;
  for (;;) {
    // Waits before the first smile, so a hold shorter than 2.5 s brings none. The loop has no end
    // of its own; StopRoutines in EndPedicure stops it.
    co_await Seconds(kSecondsBetweenSmiles);
    PlayerHappyExpression();
  }
}

Routine FishPedicure::RandomHapticCR() {
  for (;;) {
    co_await Seconds(Random.Float(0.5f, 1.5f));
    // Drawn ahead of the call because C++ leaves the order in which arguments are evaluated open,
    // and two draws inside it could come in either order.
    const float intensity = Random.Float(0.3f, 0.5f);
    m_Haptics->PlayTransientImpact(intensity, Random.Float(0.1f, 0.3f));
  }
}

}  // namespace salon
