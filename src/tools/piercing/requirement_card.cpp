/*
 * Shows on a card which spots of a body part are wanted, or which jewel goes where. Both ways of
 * showing begin with `Pop`, which clears the previous tweens and icons, looks up the pose for the
 * placement and starts the animation. If there is no pose, the card stays hidden and the markers
 * are left alone. The subclasses supply the poses and, for the lips, other marker settings.
 */
#include "tools/piercing/requirement_card.h"

#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "gameplay/icon_refs.h"
#include "tools/piercing/piercing_spots.h"

namespace salon {
namespace {

using enum PiercingPlacement;

constexpr Color kWanted{0, 1, 0, 1};

}  // namespace

// One drawing serves both ears: the right one has the x, the tilt and the scale of the left with
// the sign changed.
EarPiercingIndicator::EarPiercingIndicator()
    : RequirementCard{{{k_leftEar, {75, -260}, -15, 1.4f}, {k_rightEar, {-75, -260}, 15, -1.4f}}} {}

EyebrowPiercingIndicator::EyebrowPiercingIndicator()
    : RequirementCard{{{k_leftEyebrow, {75, -240}, -15, 2}, {k_rightEyebrow, {-75, -240}, 15, -2}}} {}

NosePiercingIndicator::NosePiercingIndicator() : RequirementCard{{Pose{k_nose, {50, -425}, -25, 2}}} {}

LipsPiercingIndicator::LipsPiercingIndicator()
    : RequirementCard{{{k_upperLip, {80, -470}, -25, 2}, {k_lowerLip, {80, -470}, -25, -2}}} {
  greyAlpha = 30 / 255.0f;
  // The marker under a jewel keeps the colour it had before, instead of turning green.
  jewelTintsMarker = false;
}

void RequirementCard::ShowPiercingRef(PiercingPlacement placement) {
  if (!Pop(placement)) return;
  const std::vector<int>& wanted = WantedSpots(GameManager::Instance()->CurrentLevel(), placement);
  for (int i = 0; i < std::ssize(markerList); ++i) {
    markerList[i]->Owner()->SetActive(true);
    // With `wanted` {0, 2} and four markers, 0 and 2 turn green, and 1 and 3 become faint black.
    markerList[i]->color = std::ranges::count(wanted, i) > 0 ? kWanted : WithAlpha(kBlack, greyAlpha);
  }
}

void RequirementCard::ShowEarringRef(const EaringDataNew& item, PiercingPlacement placement) {
  if (!Pop(placement)) return;
  for (int i = 0; i < std::ssize(markerList); ++i) {
    // The icon is a child of its marker, so the marker has to be active for the jewel to be seen.
    markerList[i]->Owner()->SetActive(i == item.placementIndex);
    if (i != item.placementIndex) continue;
    if (jewelTintsMarker) markerList[i]->color = kWanted;
    earringList.at(i)->sprite = IconRefs::Instance()->GetEarRingIcon(item.earringId, item.earringType);
    earringList[i]->Owner()->SetActive(true);
  }
}

bool RequirementCard::Pop(PiercingPlacement placement) {
  constexpr float kPopSeconds = 0.5f;
  constexpr float kBobHeight = 10;
  constexpr float kBobSeconds = 1;
  const Ref<Node> card = Owner();
  // Ends the endless bob, and also a shrink still under way, whose completion would hide the card
  // that is about to be shown.
  tween::Kill(card);
  HideEarrings();
  const auto pose = std::ranges::find(poses, placement, &Pose::placement);
  card->SetActive(pose != poses.end());
  if (pose == poses.end()) return false;

  card->At({pose->position, 0})->Turned({0, 0, pose->tilt})->Scaled(0);
  // The sign goes to x alone: a scale of -1.4 grows to (-1.4, 1.4, 1.4), which mirrors the card
  // without turning it upside down.
  tween::Scale(card, WithX(Vec3{std::abs(pose->scale)}, pose->scale), kPopSeconds).Ease(Ease::OutBack);
  // Waits for the pop to end, then swings between the pose's height and 10 above it, such as -260
  // and -250 for an ear.
  tween::MoveLocalY(card, pose->position.y + kBobHeight, kBobSeconds)
      .Delay(kPopSeconds)
      .Ease(Ease::InOutSine)
      .Loops(kForever, Loop::Yoyo);
  return true;
}

void RequirementCard::HidePiercingRef() {
  constexpr float kShrinkSeconds = 0.1f;
  // The node stays active until the shrink has ended, or the shrink would not be seen.
  tween::Scale(Owner(), 0, kShrinkSeconds).OnComplete([this] { Owner()->SetActive(false); });
}

void RequirementCard::HideEarrings() {
  for (const Ref<Image>& icon : earringList) icon->Owner()->SetActive(false);
}

}  // namespace salon
