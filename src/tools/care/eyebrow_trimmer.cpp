/*
 * Cuts away the extra eyebrow hairs and penalises touches on the final brow. `OnToolStatusChanged`
 * poses the customer, turns on the brow colliders and measures the brow as a baseline. Each cut
 * leads, after a short delay, to `UpdateProgress`, which compares the brow with that baseline and
 * counts the extra hairs left. The step ends by itself or by the next-step button, and both ways
 * go through `StepAutoCompleted`.
 */
#include "tools/care/eyebrow_trimmer.h"

#include "character/character_controls.h"
#include "character/character_eyebrow.h"
#include "character/character_eyes_controls.h"
#include "core/game_const.h"
#include "core/game_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/performance_settings.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/hud/gameplay_view.h"
#include "tools/painting/tool_handling.h"

namespace salon {
namespace {

/// With no more untidy hairs than these she may go on, and the step ends by itself.
constexpr int kOfferedAt = 11;
constexpr int kCompleteAt = 5;

// Uses the meshes as stored, without the scale of their nodes. The factor cancels out in the ratio
// that `UpdateProgress` takes.
float CalculateSurfaceArea(Ref<Node> container) {
  constexpr float kScale = 100000;
  float area = 0;
  for (const auto& piece : container->GetAllInChildren<MeshRenderer>())
    area += CalculateFacingArea(*piece->mesh, kRight);
  return area * kScale;
}

}  // namespace

// The cross product of two edges is as long as twice the triangle's area, and its dot product with
// the unit direction keeps the part seen along it. Triangles turned the other way come out
// negative and count as 0. For direction (1, 0, 0), the corners (0, 0, 0), (0, 0, 1), (0, 1, 0)
// give 0.5, and in the opposite order 0.
float CalculateFacingArea(const Mesh& mesh, Vec3 direction) {
  const std::vector<int>& corners = mesh.Triangles();
  const auto corner = [&](size_t index) { return mesh.Positions().at(corners[index]); };
  float sum = 0;
  for (size_t first = 0; first + 2 < corners.size(); first += 3) {
    const Vec3 normal = glm::cross(corner(first + 2) - corner(first), corner(first + 1) - corner(first));
    sum += std::max(glm::dot(normal, Normalized(direction)), 0.0f);
  }
  return sum / 2;
}

float EyebrowTrimmer::CalculateFinalEyebrowSurfaceArea() const {
  return CalculateSurfaceArea(Customer()->m_Eyebrows->m_FinalEyebrowsContainer);
}

float EyebrowTrimmer::CalculateExtraEyebrowSurfaceArea() const {
  return CalculateSurfaceArea(Customer()->m_Eyebrows->m_ExtraEyebrowsContainer);
}

void EyebrowTrimmer::Initialize() {
  Trimmer::Initialize();
  PerformanceOptimizationEvents.OnApplySettings.Add(this, [this](const PerformanceSettings& settings) {
    isVeryLowEndDevice = settings.DeviceType == DevicePerformanceType::VeryLowEnd;
  });
}

void EyebrowTrimmer::ResetTool() {
  Trimmer::ResetTool();
  if (IsRunning()) Hud()->MoveToNextStep(false);
}

void EyebrowTrimmer::OnToolStatusChanged(bool status) {
  constexpr float kYaw = 15;
  constexpr float kTurnSeconds = 0.3f;
  constexpr float kSink = -0.2f;
  const Ref<CharacterControls> customer = Customer();
  Hud()->MoveToNextStep(false);

  customer->m_Eyebrows->SetCollidersState(status);
  if (!status) {
    Hud()->SetNextStepAction({});
    return LeaveBrow();
  }
  tween::MoveLocalY(customer->characterTransform, kSink, 1).Ease(Ease::InOutSine);
  totalFinalSurfaceArea = CalculateFinalEyebrowSurfaceArea();
  LoadSkin();
  customer->RotatePlayerWithOffset(kYaw, GameManager::Instance()->isVIPLevel ? 0.5f : 0.55f, kTurnSeconds);
  canPlayTrimmerSound = customer->m_Eyebrows->totalExtraEyebrows != 0;
  customer->m_Eyes->CloseEyes();
  Hud()->SetNextStepAction({this, &EyebrowTrimmer::StepAutoCompleted});
}

void EyebrowTrimmer::OnToolDrag(Vec2 delta) { AddDrag(delta, GameConst.toolSensitivityFactor); }

void EyebrowTrimmer::OnTapHoldStart() {
  Trimmer::OnTapHoldStart();
  // The reset button grows new brows, which cannot be touched yet.
  if (holdingTap) Customer()->m_Eyebrows->SetCollidersState(true);
}

void EyebrowTrimmer::OnStep() {
  constexpr float kSecondsBetweenHints = 2;
  // Touching an extra hair also restarts the timer, so a hint comes only after two seconds without
  // a touch.
  if (Elapses(animateHairsTimer, kSecondsBetweenHints)) Customer()->m_Eyebrows->AnimateExtraHairs();
  Trimmer::OnStep();
}

void EyebrowTrimmer::ExtraHairTriggerDetected(Collider& other) {
  animateHairsTimer = 0;
  Customer()->m_Eyebrows->StopAnimation();
  Trimmer::ExtraHairTriggerDetected(other);
}

void EyebrowTrimmer::FinalHairTriggerDetactedAddMargin(const Contact& contact) {
  Trimmer::FinalHairTriggerDetactedAddMargin(contact);
  // Without a contact point the depth is 0 and there is no penalty. A tool whose z is 0.05 greater
  // than the contact's passes -0.1.
  const float depth = contact.points.empty() ? 0 : m_Tool->Position().z - contact.points.front().z;
  if (depth != 0) Gameplay()->WrongMove(-2 * depth);
}

void EyebrowTrimmer::CutHair(Collider& hair) {
  constexpr float kSecondsUntilCount = 0.1f;
  Destroy(hair.Owner());
  m_EyebrowParticle->Owner()->SetPosition(m_Tool->Position());
  // At least one clipping comes out: a draw of 1 gives 0.6, which rounds to 1, and a draw of 4
  // gives 2.4, which rounds to 2.
  m_EyebrowParticle->Emit(isVeryLowEndDevice ? 1 : RoundToInt(static_cast<float>(Random.Int(1, 6)) * 0.6f));
  tween::DelayedCall(this, kSecondsUntilCount, {this, &EyebrowTrimmer::UpdateProgress});
}

void EyebrowTrimmer::UpdateProgress() {
  // A call delayed by `CutHair` can arrive after the tool has stopped running, and is dropped.
  if (!IsRunning()) return;
  const int left = Customer()->m_Eyebrows->m_ExtraEyebrowsContainer->ChildCount();
  isComplete = left <= kCompleteAt;
  // A baseline of 0 would mean dividing by zero. With a quarter of the brow cut off, 0.75 is
  // passed on.
  if (totalFinalSurfaceArea > 0) {
    Gameplay()->UpdateFinalEyebrowProgress(CalculateFinalEyebrowSurfaceArea() / totalFinalSurfaceArea);
  }
  if (isComplete) {
    StepAutoCompleted();
  } else if (left <= kOfferedAt) {
    Hud()->MoveToNextStep(true);
  }
}

void EyebrowTrimmer::StepAutoCompleted() {
  // Either way of ending can leave some extra hairs uncut, so the rest are cleared before the step
  // finishes.
  Customer()->m_Eyebrows->ClearExtra();
  Finish("trimmer_eyebrow");
}

}  // namespace salon
