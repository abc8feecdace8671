/*
 * Animates a piece of jewellery from the hand into the skin. While it is carried, AdjustFace turns
 * it a little at each call; PutIn ends that turning and hands the piece over to timed tweens. A
 * ring runs as a routine that waits for its clip to open, slides in, closes and pops, whereas a
 * stud queues its slide and pop at once by means of delays. Both look up their angles by body part
 * and spot index.
 */
#include "tools/piercing/jewel_models.h"

#include <optional>

#include "foundation/haptics_controller.h"
#include "foundation/sounds_controller.h"
#include "tools/piercing/piercing_spots.h"

namespace salon {
namespace {

using enum PiercingPlacement;

constexpr float kSlideSeconds = 0.5f;
constexpr float kClipSeconds = 0.3f;
constexpr float kPopSeconds = 0.2f;

/// Nose and lip have three spots: her right, the middle and her left.
constexpr int kMiddle = 1;

/// What a ring adds to its angles as it goes in.
Vec3 RingTurn(PiercingPlacement placement, int index) {
  switch (placement) {
    case k_leftEyebrow:
      return {-20, -10, 0};
    case k_rightEyebrow:
      return {-20, 45, 0};
    case k_nose:
      return {index == kMiddle ? -30 : -15, 0, 0};
    case k_upperLip:
      // Index 0 gives a yaw of -15 and index 2 gives 15; the middle spot adds no turn.
      return index == 0 || index == 2 ? Vec3{-10, 15 * (index - kMiddle), 0} : Vec3{0};
    default:
      return {-15, 0, 0};
  }
}

float RingScale(PiercingPlacement placement) {
  return placement == k_nose || placement == k_upperLip ? 0.6f : IsEyebrow(placement) ? 0.75f : 1;
}

/// The angles that a stud takes, where it does not keep its own.
std::optional<Vec3> StudAngles(PiercingPlacement placement, int index) {
  if (IsEyebrow(placement)) return Vec3{-10, placement == k_leftEyebrow ? -20 : 20, 0};
  // Index 0 gives 20, the middle 0 and index 2 gives -20, so the side studs mirror each other.
  const int yaw = 20 * (kMiddle - index);
  if (placement == k_nose && index <= 2) return Vec3{0, yaw, 0};
  if (placement == k_upperLip && (index == 0 || index == 2)) return Vec3{-20, yaw, 0};
  return std::nullopt;
}

void Click() {
  HapticsController.HeavyHapticImpact();
  SoundsController::PlaySound(SoundType::JewelryPlacement);
}

}  // namespace

void FaceAwayFrom(Ref<Node> piece, Vec3 target, float rate) {
  // The fixed z keeps the front towards the camera, while the x and y offsets tilt it: a piece 0.2
  // to the right of the target looks along x 0.2, z -1.
  const Vec3 direction = WithZ(piece->Position() - target, -1);
  piece->SetRotation(Lerp(piece->Rotation(), LookRotation(direction), Time.Delta() * rate));
}

void JewelModel::AdjustFace() {
  if (adjustFace) FaceAwayFrom(Owner(), m_LookTarget->Position(), turnRate);
}

void EarringModel::AdjustClip(bool check) {
  constexpr Vec3 kOpening{0.025f, 0.05f, 0};
  // Opening records the closed position and closing returns to it, so a call with true has to come
  // first.
  if (check) clip_StartPos = clip->LocalPosition();
  tween::MoveLocal(clip, check ? clip_StartPos + kOpening : clip_StartPos, kClipSeconds);
}

void EarringModel::PutIn(Ref<PiercingPoint> point, PiercingPlacement placement) {
  // Otherwise AdjustFace would work against the rotation tween.
  adjustFace = false;
  Start(handleEarRingAnimation(point, placement));
}

Routine EarringModel::handleEarRingAnimation(Ref<PiercingPoint> point, PiercingPlacement placement) {
  const Ref<Node> ring = Owner();
  AdjustClip(true);
  co_await Seconds(kClipSeconds);

  const float depth = IsEar(placement) || placement == k_lowerLip ? 0.025f : 0.005f;
  // Taken before any scale tween starts, so the pop later ends at exactly this worn size.
  const Vec3 scale = ring->LocalScale() * RingScale(placement);
  tween::Move(ring, point->Owner()->Position() + kForward * depth, kSlideSeconds);
  tween::MoveLocal(center, centerOffset, kSlideSeconds);
  tween::RotateLocal(ring, ring->LocalEuler() + RingTurn(placement, point->pIndex), kSlideSeconds);
  tween::Scale(ring, scale, kSlideSeconds).Ease(Ease::Linear);
  co_await Seconds(kSlideSeconds);

  AdjustClip(false);
  co_await Seconds(kPopSeconds);

  Click();
  HapticsController.HeavyHapticImpact();
  tween::Scale(ring, scale * 1.3f, kPopSeconds).Ease(Ease::OutSine);
  tween::Scale(ring, scale, kPopSeconds).Ease(Ease::InSine).Delay(kPopSeconds);
}

void StudModel::PutIn(Ref<PiercingPoint> point, PiercingPlacement placement) {
  constexpr Vec3 kProud{0, 0, -0.0325f};
  constexpr float kWornScale = 0.6f;
  adjustFace = false;
  const Ref<Node> stud = Owner();
  const Vec3 scale = stud->LocalScale() * kWornScale;
  const bool standsProud = IsEyebrow(placement) || placement == k_nose;
  tween::Move(stud, point->marker->Position() + (standsProud ? kProud : Vec3{0}), kSlideSeconds);
  // Where there are no angles for the spot, the stud keeps its own.
  if (const auto angles = StudAngles(placement, point->pIndex)) tween::RotateLocal(stud, *angles, kSlideSeconds);
  tween::Scale(stud, scale, kSlideSeconds).OnComplete(Click);
  // The slide ends at 0.5 s, the swelling at 0.7 s and the return to worn size at 0.9 s.
  tween::Scale(stud, scale * 1.25f, kPopSeconds).Delay(kSlideSeconds);
  tween::Scale(stud, scale, kPopSeconds).Delay(kSlideSeconds + kPopSeconds);
  if (obj) tween::MoveLocal(obj, placementOffset, kSlideSeconds);
}

}  // namespace salon
