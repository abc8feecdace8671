/*
 * Carries a bead from its box to a point on the face. Init records the pose in the box, ItIsPoped
 * shrinks the bead on its way out, and PlaceBead moves it onto the point, where Replicate copies
 * it on arrival. GetBackToBox returns it to the recorded pose instead.
 */
#include "tools/piercing/bead_model.h"

#include "foundation/transform_extensions.h"
#include "tools/piercing/beads_points.h"
#include "tools/piercing/jewel_models.h"

namespace salon {
namespace {

constexpr float kFlightSeconds = 0.5f;

}  // namespace

// Call it when the bead already lies in its box, as the pose is read here. With the default
// factor, a scale of 0.2 becomes 0.3 there.
void BeadModel::Init(float scale) {
  parentBox = Owner()->Parent();
  defaultPosition = Owner()->LocalPosition();
  defaultRotation = Owner()->LocalRotation();
  defaultScale = scale;
  Owner()->SetLocalScale(defaultScale * scaleFactor);
}

void BeadModel::ItIsPoped() {
  scaling.Kill();
  scaling = tween::Scale(Owner(), Owner()->LocalScale() / scaleFactor, kFlightSeconds);
}

void BeadModel::AdjustFace() {
  constexpr float kTurnRate = 10;
  if (!lookTarget) return;
  FaceAwayFrom(Owner(), lookTarget->Position(), kTurnRate);
  SetLocalEularAngleZ(Owner(), 0);
}

void BeadModel::PlaceBead(Ref<BeadsPoint> point) {
  constexpr int kMostSwing = 45;
  const Ref<Node> bead = Owner();
  // Otherwise AdjustFace would go on turning the bead against the tweens below.
  lookTarget = nullptr;
  scaling.Kill();
  bead->SetParent(point->Owner());
  bead->SetLayerOfTree(point->Owner()->Layer());
  tween::NewSequence(this)
      .Append(tween::RotateLocal(bead, {0, 0, Random.Int(-kMostSwing, kMostSwing)}, 0.35f))
      .Append(tween::RotateLocal(bead, Vec3{0}, 0.45f));
  // The move ends after 0.5 s and the swing after 0.8 s, so the copy is made in mid-swing and
  // Replicate has to zero its turn.
  tween::MoveLocal(bead, Vec3{0}, kFlightSeconds).OnComplete([this, point] { Replicate(*point); });
}

void BeadModel::Replicate(const BeadsPoint& point) {
  constexpr float kPulseSeconds = 0.125f;
  const Ref<Node> bead = Owner();
  const Ref<Node> twin = bead->GetInParents<BeadsPointsController>()->duplicatePoints.at(point.placeIndex);
  Clone(bead, twin)->At(Vec3{0})->Turned(Vec3{0})->SetName(bead->Name() + "_replicated");
  tween::Scale(bead, bead->LocalScale() * 1.2f, kPulseSeconds).Ease(Ease::OutSine);
  // Its end scale is read before the pulse starts, so the bead returns to the size it had.
  tween::Scale(bead, bead->LocalScale(), kPulseSeconds).Ease(Ease::InSine).Delay(kPulseSeconds);
}

Tween BeadModel::GetBackToBox() {
  constexpr float kTurnSeconds = 0.15f;
  Owner()->SetParent(parentBox);
  scaling = tween::Scale(Owner(), defaultScale * scaleFactor, kFlightSeconds);
  tween::RotateLocalTo(Owner(), defaultRotation, kTurnSeconds);
  return tween::MoveLocal(Owner(), defaultPosition, kFlightSeconds);
}

}  // namespace salon
