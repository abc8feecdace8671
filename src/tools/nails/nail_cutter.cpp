/*
 * Slices pieces off a nail's meshes, one cut at each point of the chosen shape. `MoveToPoint`
 * sends the tool to the current point; releasing a tap there starts the cut animation, then the
 * slice, then the trip to the next point. `SliceNail` runs one blade plane through the pieces in
 * list order, and each half cut off becomes a short-lived body of its own. Once the points run
 * out, the step completes.
 */
#include "tools/nails/nail_cutter.h"

#include "character/character_nail_refs.h"
#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_slicer.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "foundation/utils.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/hud/gameplay_view.h"

namespace salon {
namespace {

/// A piece of this name shields those after it from the cut that has sliced it.
constexpr char kLastPiece[] = "Base-Nail-High-Var002";

void DropClipping(Ref<MeshRenderer> piece, MeshPtr mesh) {
  constexpr float kNailScale = 8;
  constexpr float kSecondsToLive = 5;
  const Ref<Node> clipping = Clone(piece->Owner(), piece->Owner()->Position(), piece->Owner()->Rotation());
  clipping->Scaled(kNailScale)->Get<MeshRenderer>()->mesh = std::move(mesh);
  Destroy(clipping->Get<MeshCollider>());
  const Ref<Body> body = clipping->Add<Body>();
  body->kinematic = false;
  body->AddImpulse(-kForward * Random.Float(0.4f, 1));
  Destroy(clipping, kSecondsToLive);
}

}  // namespace

void NailCutter::LoadLevel(const LevelData& /*level*/) {
  if (!m_IsToolInUse) return;
  LoadShaping(2);
  Hud()->MoveToNextStep(false);
}

void NailCutter::OnToolStatusChanged(bool status) {
  if (!status) {
    Hud()->SetNextStepAction({});
    return EventsManager.DoFireShowNailRequirementIconEvent(false);
  }
  FrameTheNail();
  BindNextStep({this, &NailCutter::StepCompleted});
  OfferShapes();
}

void NailCutter::MoveToPoint() {
  const std::vector<Ref<Node>>& points = Nails()->GetCurrentNailCuttingPoints();
  // An empty list completes the step at once. With three points, indexes 0 to 2 travel and 3
  // completes.
  if (m_PointIndex >= std::ssize(points)) return StepCompleted();
  TravelTo(points[m_PointIndex]->Position(), points[m_PointIndex]->Rotation());
}

void NailCutter::OnTapHoldEnd() {
  if (!m_IsAtPoint || Utils::IsPointerOverUIObject(Input.PointerPosition())) return;
  // Cleared at once, so a second release during the animation or the travel cannot queue another
  // cut.
  m_IsAtPoint = false;
  m_Animator->SetTrigger("Cut");
  tween::DelayedCall(this, 0.1f, [this] { SliceNail(); });
  // Later than the slice, which reads the pose of `m_CutPoint` and so needs the tool still at the
  // point.
  tween::DelayedCall(this, 0.3f, [this] { MoveToNextPoint(); });
}

void NailCutter::SliceNail() {
  React();
  SoundsController::StartToolSound(m_ToolType);
  HapticsController.HeavyHapticImpact();
  for (const Ref<MeshRenderer>& piece : Nails()->GetNailMeshFiltersToCut()) {
    if (SliceObject(piece) && piece->Owner()->Name() == kLastPiece) break;
  }
  m_NailCuttingParticles->Play();
}

bool NailCutter::SliceObject(Ref<MeshRenderer> piece) const {
  if (!piece->mesh) return false;
  const Ref<Node> node = piece->Owner();
  // The plane goes into the mesh's own space. A normal needs the transposed world matrix, not the
  // inverse that points use, or an unevenly scaled node would be cut askew: with x scaled by 2,
  // (1, 1, 0) becomes (2, 1, 0).
  const Plane blade{node->PointToLocal(m_CutPoint->Position()),
                    Vec3{glm::transpose(node->WorldMatrix()) * Vec4{m_CutPoint->Forward(), 0}}};
  const std::optional<MeshHalves> halves = SliceMesh(*piece->mesh, blade);
  if (!halves) return false;
  DropClipping(piece, halves->negative);
  piece->mesh = halves->positive;
  GameManager::Instance()->cameraController->ShakeCam(0.1f, 0.005f, 5);
  return true;
}

void NailCutter::StepCompleted() {
  Smile();
  Hud()->MoveToNextStep(false);
  Nails()->NailCuttingComplete(Level().HasTool(ToolType::Tool22_NailFiler));
  FinishShaping("nail_cutter");
}

}  // namespace salon
