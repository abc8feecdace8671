/*
 * Keeps the state of one spot through marking, piercing and jewellery. Loading a level stores
 * which later tools may use the spot, and when a tool's turn begins the matching permission is
 * copied into isPierceable, which in turn governs the trigger. isDisabled holds a spot back from
 * those turn-start calls until marking, piercing or a new level clears it.
 */
#include "tools/piercing/piercing_point.h"

#include "core/game_manager.h"
#include "core/level_data.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/haptics_controller.h"

namespace salon {
namespace {

constexpr float kDotScale = 0.3f;
constexpr Color kMarkColor{0, 1, 0, 1};
constexpr Color kHoleColor{0, 0, 0, 0.5f};

void Paint(Ref<Node> node, Color color) { node->Get<MeshRenderer>()->OwnMaterial()->SetColor(color); }

}  // namespace

void PiercingPoint::OnCreate() {
  constexpr float kOpaqueTone = 7;
  // The bump stays active at scale zero, so raising it later is a matter of scale alone.
  if (swell) swell->Scaled(0)->SetActive(true);
  // The tone sets the circle's opacity: tone 7 is opaque, tone 3 about 0.43.
  Paint(marker, WithAlpha(kWhite, static_cast<float>(GameManager::Instance()->CurrentLevel().toneId) / kOpaqueTone));
}

// The green dot and the stronger pulse tell the player that the level wants this spot; a wrong one
// gives just a light pulse.
void PiercingPoint::OnOverlapBegin(Collider&) {
  if (!isMarkerActive) return;
  if (correctAnswer) {
    greenSpot->SetActive(true);
    HapticsController.MediumHapticImpact();
  } else {
    HapticsController.LowHapticImpact();
  }
}

// Marking clears isMarkerActive, so the dot of a marked spot stays when the pen moves off.
void PiercingPoint::OnOverlapEnd(Collider&) {
  if (correctAnswer && isMarkerActive) greenSpot->SetActive(false);
}

void PiercingPoint::AwaitMark(bool state, bool correct) {
  // Repainted because NeedleThrough may have left the dot dark in the level before.
  Paint(greenSpot->Scaled(kDotScale)->Hidden(), kMarkColor);
  correctAnswer = correct;
  isMarkerActive = true;
  isPierceable = state;
  marker->SetActive(state);
}

// Changes the flag and the trigger together, so that a closed spot no longer reports contacts.
void PiercingPoint::SetPierceable(bool pierceable) {
  isPierceable = pierceable;
  collider->SetEnabled(pierceable);
}

void PiercingPoint::Initialize(bool state, bool correct) {
  AwaitMark(state, correct);
  isRingPlaceAble = isNeedlePassAble = state;
  collider->SetEnabled(false);
  Owner()->SetActive(state);
}

void PiercingPoint::Initialize(bool state, bool isGun, bool correct) {
  AwaitMark(state, correct);
  // Gun and needle exclude each other here. The gun's own permission, isRingPierceable, is set
  // separately through Init_PiercGun.
  isRingPlaceAble = isNeedlePassAble = !isGun;
  // Choosing another level loads it for the same customer.
  isDisabled = false;
  // HightLightSpotter scales from this size and returns to it.
  spotterSize = marker->LocalScale();
  Owner()->SetActive(false);
  if (swell) swell->SetLocalScale(0);
}

void PiercingPoint::DisableIt() {
  isDisabled = true;
  SetPierceable(false);
  Owner()->SetActive(false);
}

void PiercingPoint::DisableEverything() {
  DisableIt();
  correctAnswer = isMarkerActive = isRingPlaceAble = isRingPierceable = isNeedlePassAble = false;
  marker->SetActive(false);
}

// Leaves the trigger as it is; SetColliderState switches it on from isPierceable.
void PiercingPoint::InitEverything() {
  correctAnswer = isMarkerActive = isPierceable = isRingPlaceAble = isNeedlePassAble = true;
  isRingPierceable = isDisabled = false;
  marker->SetActive(true);
  spotterSize = marker->LocalScale();
  Owner()->SetActive(true);
}

void PiercingPoint::ShowAsMarked() {
  isMarkerActive = false;
  isDisabled = false;
  greenSpot->SetActive(true);
  // Hides the renderer, not the node, because SetColliderState activates the node again and the
  // circle would come back.
  marker->Get<MeshRenderer>()->SetEnabled(false);
}

// Starts from zero at once and returns the tween, so that a caller can add its own easing or
// delay.
Tween PiercingPoint::GrowDot() {
  constexpr float kGrowSeconds = 1;
  greenSpot->Scaled(0)->SetActive(true);
  return tween::Scale(greenSpot, kDotScale, kGrowSeconds);
}

void PiercingPoint::MarkPoint() {
  swellFactor = 0;
  ShowAsMarked();
  HapticsController.MediumHapticImpact();
  // The pen is done with the spot, which stays closed until a needle or the gun begins its turn
  // and opens it again.
  SetPierceable(false);
  GrowDot().Ease(Ease::OutBack);
}

void PiercingPoint::FTUEMarkpoint() { ShowAsMarked(); }

void PiercingPoint::HightLightSpotter(bool check) {
  constexpr float kHighlightScale = 1.5f;
  constexpr float kHighlightSeconds = 0.2f;
  tween::Scale(marker, check ? spotterSize * kHighlightScale : spotterSize, kHighlightSeconds);
}

// Also brings back the node that loading had hidden, so calling this for a body part is what
// presents its spots.
void PiercingPoint::SetColliderState() {
  if (isDisabled) return;
  collider->SetEnabled(isPierceable);
  marker->SetActive(true);
  Owner()->SetActive(true);
}

void PiercingPoint::InitializeForPierce() {
  if (swell) swell->SetLocalScale(0);
  if (!isDisabled) SetPierceable(isNeedlePassAble);
}

void PiercingPoint::InitializeForRingPiercing() {
  if (!isDisabled) SetPierceable(isRingPierceable);
}

// Sets the flag without the trigger, which stays as it is until EnableColliderForEarRings.
void PiercingPoint::InitializeForRingPlacing() {
  if (!isDisabled) isPierceable = isRingPlaceAble;
}

void PiercingPoint::EnableColliderForEarRings() {
  if (isPierceable) collider->SetEnabled(true);
}

void PiercingPoint::NeedleTouched() {
  greenSpot->SetActive(false);
  HapticsController.LowHapticImpact();
}

// The bump appears above 0.5 and stops widening at 1: a factor of 0.8 gives width and depth 0.3, a
// factor of 2 gives width 1 and depth 1.5. The factor stops at 3, so the depth reaches 2.5 at
// most.
void PiercingPoint::ShowSwelling(float swellingFactor) {
  constexpr float kMostSwelling = 3;
  constexpr float kVisibleFrom = 0.5f;
  if (!swell) return;
  swellFactor = std::clamp(swellFactor + swellingFactor, 0.0f, kMostSwelling);
  const float depth = swellFactor - kVisibleFrom;
  const float width = std::min(depth, 1.0f);
  if (depth > 0) swell->SetLocalScale({width, width, depth});
}

void PiercingPoint::NeedleThrough() {
  constexpr float kHoleAfterSeconds = 1;
  constexpr float kHealSeconds = 2;
  SetPierceable(false);
  HapticsController.HeavyHapticImpact();
  Paint(greenSpot, kHoleColor);
  // The dot vanishes now and grows back as a dark hole after a second, while the bump is still
  // going down.
  GrowDot().Delay(kHoleAfterSeconds);
  if (swell) tween::Scale(swell, 0, kHealSeconds).Ease(Ease::Linear);
}

void PiercingPoint::OnPierce() {
  SetPierceable(false);
  isDisabled = false;
  marker->SetActive(false);
}

// The gun's stud fills the hole, so the earring tool may no longer use it. The position is zeroed
// after Wear, when local zero means the spot and no longer the gun.
void PiercingPoint::OnPierce(Ref<Node> currentStud) {
  OnPierce();
  isRingPlaceAble = false;
  Wear(currentStud);
  currentStud->SetLocalPosition(Vec3{0});
}

void PiercingPoint::OnPierceWithCopyOf(Ref<Node> earingPrefab) {
  OnPierce();
  Wear(Clone(earingPrefab, Owner())->At(Vec3{0})->Turned(Vec3{0})->Scaled(Owner()->Parent()->LocalScale()));
}

void PiercingPoint::Wear(Ref<Node> jewel) {
  // A worn piece must not catch taps meant for the tray; a jewel without such a collider is
  // accepted.
  if (const Ref<MeshCollider> taps = jewel->GetInChildren<MeshCollider>()) taps->SetEnabled(false);
  greenSpot->SetActive(false);
  jewel->SetParent(Owner());
  jewel->SetLayerOfTree(Owner()->Layer());
}

void PiercingPoint::EarringPlaced() { SetPierceable(false); }

}  // namespace salon
