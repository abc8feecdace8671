/*
 * Moves a buffing tool after the finger and wears the rough layers off the nails. OnStep follows
 * the drag and tilts the head; OnUpdate probes below the tool and asks the layer it meets to
 * break, which reports back to OnChipped. When as many layers are gone as totalRemovalCount asks,
 * StepCompleted stops the sound, dust and haptics and moves on. LoadLevel sets up the nails and
 * the count before any of this.
 */
#include "tools/nails/nail_buff_controller.h"

#include "character/character_nail_refs.h"
#include "core/level_data.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/queries.h"
#include "foundation/analytics_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/layers.h"
#include "foundation/sounds_controller.h"
#include "foundation/tags.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/gameplay_view.h"
#include "gameplay/input_manager.h"
#include "meta/skin_option.h"
#include "tools/nails/dentist_tooth_cavity.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

// Euler angles of the head while the finger is up; held down, it tips by 8.8 degrees about x.
constexpr Vec3 kHeadUp{-18.8f, 0, 180};
constexpr Vec3 kHeadDown{-10, 0, 180};

}  // namespace

void NailBuffController::LoadLevel(const LevelData& level) {
  // The level list may have given this customer a level with the buffer before.
  Nails()->SetToeNailBuffStatus(false);
  if (!m_IsToolInUse) return;
  Gameplay()->AddHeartCollector(1);
  _expressionTimePassed = 0;
  Nails()->SetupNails(level.nailType, m_ToolType);
  InstantiateDefaultSkin();
  _scatterParticle->Stop();
  removedCount = 0;
  _tool->SetLocalEuler(kHeadUp);
  Hud()->MoveToNextStep(false);
  Nails()->SetToeNailBuffStatus(true);
  ResetHeartsTime();
  isAllSet = true;
}

void NailBuffController::ResetTool() {
  m_Tool->SetPosition(toolInitialPosition);
  // The layers are not rebuilt here; each starts over when it is next enabled.
  removedCount = 0;
}

void NailBuffController::InstantiateToolSkin(int index, Vec3 pos, Quat rot, Vec3 scale, Ref<Node> parent) {
  NailTool::InstantiateToolSkin(index, pos, rot, scale, parent);
  // Belongs to the skin, so it is fetched anew with each one; OnUpdate allows for a skin without
  // an animator.
  _toolAnimator = m_ToolSkin->Get<SkinOption>()->ToolAnimator;
}

void NailBuffController::OnToolStatusChanged(bool status) {
  BindNextStep({});
  if (!status) {
    DisableChoiceMenu();
    return Nails()->SetToeNailBuffStatus(false);
  }
  m_DragMovement = Vec3{0};
  TweenToStartPoint();
  PopulateToolChoices(RequiredSkinForStep());
  FrameTheNail();
  SoundsController::StartToolSound(m_ToolType);
  m_NailBuffHapticsController->Initialize(0.2f, 0.5f, 1, 0, 0.15f, 0.25f);
}

void NailBuffController::TweenToStartPoint() {
  _toolMoveToStartSequence.Kill();
  _toolMoveToStartSequence =
      tween::Move(m_Tool, m_StartPoint->Position(), 0.5f).Ease(Ease::InQuad).OnComplete(this, [this] {
        // Aimed on arrival, because the direction to the target depends on where the tool stands.
        _toolModel->LookAt(m_LookTarget->Position());
        _tool->SetLocalEuler(kHeadUp);
      });
}

void NailBuffController::OnTapHoldStart() {
  if (!ToolCompleted) SoundsController::PlayToolActionSound(m_ToolType);
}

void NailBuffController::OnTapHoldEnd() {
  // Lifting the finger after the end must not restart the sound that StepCompleted stopped.
  if (ToolCompleted) return;
  SoundsController::StartToolSound(m_ToolType);
  _scatterParticle->Stop();
  m_NailBuffHapticsController->StopHaptic();
}

void NailBuffController::OnStep() {
  constexpr float kFollowRate = 20;
  constexpr float kTurnRate = 50;
  if (!InputManager.ToolsCanFunction || ToolCompleted) return;
  FollowDrag(kFollowRate);
  TurnTowards(_toolModel, m_LookTarget->Position(), kUp, kTurnRate);
  const Quat head = _tool->LocalRotation();
  // Each step covers a fixed share of what is left, so the head eases in: four held steps cover
  // about 68 percent of the tilt, four released ones about 48.
  _tool->SetLocalRotation(Input.Held() ? Slerp(head, Euler(kHeadDown), 0.25f) : Slerp(head, Euler(kHeadUp), 0.15f));
}

void NailBuffController::OnUpdate() {
  DuckTray(false);
  if (IsWorking()) RemoveCavity();
  if (_toolAnimator && (Input.Pressed() || Input.Released()))
    _toolAnimator->SetInt("RotateTip", Input.Pressed() ? 1 : 0);
}

void NailBuffController::RemoveCavity() {
  constexpr float kProbeRadius = 0.02f;
  constexpr float kProbeLength = 10;
  constexpr float kRemovalRadius = 0.002f;
  constexpr float kSecondsBetweenSmiles = 3;
  const std::optional<RayHit> hit =
      SphereCast({CavityRemovalPoint->Position(), -kUp}, kProbeRadius, kProbeLength, MaskOf(layers::kProcedure));
  const Ref<DentistToothCavity> layer =
      hit && hit->node->Tag() == tags::kCavity ? hit->node->Get<DentistToothCavity>() : nullptr;
  if (!layer) return;
  tween::ShakePosition(_tool, Vec3{0.001f}, 0.1f);
  // The collider keeps the chipped parts too, so a hit may take nothing off; the shake, smile and
  // hearts follow the touch, not the chip.
  layer->Break(hit->point, hit->normal, kRemovalRadius, {this, &NailBuffController::OnChipped});
  SmileEvery(kSecondsBetweenSmiles);
  CheckForHearts();
}

void NailBuffController::OnChipped(bool isGone) {
  // A chip that lands after the finger has lifted must not leave the dust blowing.
  if (Input.Held() && !_scatterParticle->IsPlaying()) _scatterParticle->Play();
  // A cleared layer has its collider off and cannot be hit again, so it counts once: with a total
  // of 10, the tenth one ends the step.
  if (isGone && ++removedCount >= totalRemovalCount) StepCompleted();
}

void NailBuffController::StepCompleted() {
  CalculateToolSatisfaction();
  Nails()->SetToeNailBuffStatus(false);
  Smile();
  SoundsController::StopToolSound(m_ToolType);
  _scatterParticle->Stop();
  Hud()->MoveToNextStep(false);
  AnalyticsManager::LogToolCompleteEvent("nail_buffed", false);
  m_NailBuffHapticsController->StopHaptic();
  HapticsController.SoftImpact();
  ToolCompleteAndMove();
}

}  // namespace salon
