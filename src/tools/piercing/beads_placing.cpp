/*
 * Runs the gem tool from the level's wishes to the last bead. LoadLevel filters kinds and
 * placements and sizes the tray; switching the tool on picks the first point and, a moment later,
 * fills the tray. From then on OnUpdate sorts touches and centres boxes. BeadPoped moves a bead to
 * the holder and ties the tray to its box, PlaceBead passes it to the point, and a delayed call
 * advances currentIndex. When the placements run out, SetCurrentPiercePoint sets
 * isPiercingCompleted, which OnStep turns into a report.
 */
#include "tools/piercing/beads_placing.h"

#include "character/character_controls.h"
#include "core/level_data.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget_tweens.h"
#include "foundation/haptics_controller.h"
#include "foundation/tags.h"
#include "gameplay/icon_refs.h"
#include "tools/piercing/bead_model.h"
#include "tools/piercing/beads_box.h"
#include "tools/piercing/beads_points.h"
#include "tools/piercing/jewellery_tray.h"

namespace salon {

void BeadsPlacing::Initialize() {
  isPiercingCompleted = false;
  circle->SetActive(false);
}

void BeadsPlacing::LoadLevel(const LevelData& level) {
  if (!m_IsToolInUse) return;
  Park();
  isAllSet = isTraySetup = isPiercingCompleted = false;
  FreezeTray(false);
  currentIndex = 0;
  currentBox = nullptr;
  clickTime = centerBoxPosX = std::nullopt;
  TakeWishes(level);

  const float width = boxSize * static_cast<float>(beadsDatas.size());
  boxesController->SetContainerWidth(width);
  // Lets both the first and the last box reach the middle: with four boxes of 85, the content is 3
  // * 85 = 255 wider than the canvas.
  Content->SetSize({width + trayCanvas->Size().x - boxSize, Content->Size().y});
  TrayContainerParent->SetActive(false);
}

// Kinds and placements that the art does not have are left out.
void BeadsPlacing::TakeWishes(const LevelData& level) {
  beadsDatas.clear();
  for (BeadsData kind : level.beadsData) {
    kind.isPremium |= std::ranges::any_of(level.premiumBeads, [&kind](const BeadsData& premium) {
      return premium.beadType == kind.beadType && premium.beadId == kind.beadId;
    });
    if (kind.beadId >= 0 && kind.beadId < std::ssize(IconRefs::Instance()->allBeadGuides)) beadsDatas.push_back(kind);
  }

  const std::vector<Ref<BeadsPoint>>& points = Customer()->beadsPointsController->beadsPoints;
  beadPlacementDatas.clear();
  for (const BeadPlacementData& placement : level.beadPlacementData) {
    // Without kinds no placement is kept, so SetCurrentPiercePoint finds the list done before it
    // looks up a kind.
    if (beadsDatas.empty() || std::ssize(beadPlacementDatas) == BeadsBox::kCapacity) break;
    if (placement.position < 0 || placement.position >= std::ssize(points)) continue;
    // BeadsBox::Init reads this later to scale the bead meant for the point.
    points[placement.position]->holderScale = placement.scale;
    beadPlacementDatas.push_back(placement);
  }
}

void BeadsPlacing::ResetTool() { Park(); }

void BeadsPlacing::OnToolStatusChanged(bool status) {
  constexpr float kTrayDelay = 0.25f;
  m_Tool->SetActive(status);
  if (!status) return;
  tween::MoveLocalY(Customer()->characterTransform, 0, 1);
  Customer()->RotatePlayerWithOffset(15, 0.5f, 0.3f);
  // Must precede SetCurrentPiercePoint: it clears isPiercingCompleted, which an empty list sets
  // again there.
  Initialize();
  isAllSet = true;
  SetCurrentPiercePoint();
  After(kTrayDelay, [this] { setupTray(); });
}

void BeadsPlacing::SetCurrentPiercePoint() {
  isPiercingCompleted = currentIndex >= std::ssize(beadPlacementDatas);
  Customer()->SetBeadsPlacingGuide(!isPiercingCompleted);
  if (isPiercingCompleted) return;
  // Before a bead has been taken this means the first kind; SetUpGuide changes the outline as
  // boxes touch the middle.
  currentPoint = Customer()->beadsPointsController->SetUpPointForPlacment(
      beadPlacementDatas[currentIndex].position, beadsDatas.at(currentBox ? currentBox->BoxIndex : 0));
}

void BeadsPlacing::SetUpGuide(Ref<BeadsBox> box) {
  if (currentPoint) currentPoint->EnablePoint(true, &beadsDatas.at(box->BoxIndex));
}

void BeadsPlacing::setupTray() {
  constexpr Vec3 kBelowTheScreen{0, -1.5f, -14.98f};
  constexpr float kShownY = -0.86f;
  constexpr float kSlideSeconds = 1;
  constexpr float kScrollDelay = 0.3f;
  // With an even number of boxes the middle lies between two of them, and half a box to the side
  // puts one there.
  const float initCenterPoint = beadsDatas.size() % 2 == 0 ? -boxSize / 2 : 0;
  trayCanvas->Owner()->SetLocalPosition(kBelowTheScreen);
  Content->SetAnchoredPosition({initCenterPoint + 2 * boxSize, 0});
  tween::MoveAnchoredY(trayCanvas, kShownY, kSlideSeconds);
  tween::MoveAnchored(Content, {initCenterPoint, 0}, kSlideSeconds).Delay(kScrollDelay);
  TrayContainerParent->SetActive(true);

  std::vector<Ref<BeadsPoint>> targetPoints;
  for (const BeadPlacementData& placement : beadPlacementDatas) {
    targetPoints.push_back(Customer()->beadsPointsController->beadsPoints.at(placement.position));
  }
  boxesController->Initiallize(IconRefs::Instance()->GetTargetBeads(beadsDatas), targetPoints);
  isTraySetup = true;
}

void BeadsPlacing::FreezeTray(bool check) {
  trayFreezed = check;
  EnableTrayScroller(true);
}

void BeadsPlacing::EnableTrayScroller(bool check) { trayScroller->horizontal = check && !trayFreezed; }

void BeadsPlacing::MoveTrayXPoisition(float offset) {
  tween::MoveAnchoredX(Content, Content->AnchoredPosition().x + offset, 0.5f);
}

void BeadsPlacing::OnUpdate() {
  constexpr float kLongestTap = 0.5f;
  if (!isTraySetup) return;
  // A set clickTime means that a press is under way, and no box is centred until it ends.
  // Otherwise a press starts the count if a bead can be taken.
  if (!clickTime) return Input.Pressed() && AwaitsBead() ? OnTrayPressed() : BringBoxInCenter();
  *clickTime += Time.Delta();
  // The exchange runs on release, so the count lasts while the finger is down: up after 0.3 s is a
  // tap, after 0.6 s it is not.
  if (!Input.Held() && *std::exchange(clickTime, std::nullopt) <= kLongestTap) OnTrayTapped();
}

Ref<BeadsBox> BeadsPlacing::TouchedBox() {
  const std::optional<RayHit> hit = HitUnderFinger();
  if (hit && hit->node->Tag() == tags::kBox) return hit->node->GetInParents<BeadsBox>();
  if (hit && !trayFreezed) centerBoxPosX.reset();
  return {};
}

void BeadsPlacing::OnTrayPressed() {
  clickTime = 0;
  if (const Ref<BeadsBox> box = TouchedBox()) BeadPoped(box);
}

void BeadsPlacing::OnTrayTapped() {
  const Ref<BeadsBox> box = TouchedBox();
  if (!box) return;
  if (box->IsLocked()) box->WatchRVToUnlock();
  // A press that took a bead has already frozen the tray, so its tap leaves the centred box alone.
  if (!trayFreezed) centerBoxPosX = GetBoxCenterPosition(*box);
}

float BeadsPlacing::GetBoxCenterPosition(const BeadsBox& box) const {
  LogError("boxIndex{}", box.BoxIndex);
  // A higher index needs the content further left: three boxes of 85 give 85, 0 and -85.
  return boxSize * (static_cast<float>(beadsDatas.size() - 1) / 2 - static_cast<float>(box.BoxIndex));
}

float BeadsPlacing::NearestBoxPosition() const {
  const float grid = beadsDatas.size() % 2 == 0 ? boxSize / 2 : 0;
  // Four boxes put the grid at 42.5, so x = 100 gives round(57.5 / 85) = 1 and snaps to 127.5.
  return grid + boxSize * std::round((Content->AnchoredPosition().x - grid) / boxSize);
}

void BeadsPlacing::BringBoxInCenter() {
  // Canvas units a frame.
  constexpr float kCentringStep = 7;
  constexpr float kSnapStep = 2.5f;
  const Vec2 place = Content->AnchoredPosition();
  const float target = centerBoxPosX.value_or(NearestBoxPosition());
  Content->SetAnchoredPosition({MoveTowards(place.x, target, centerBoxPosX ? kCentringStep : kSnapStep), place.y});
}

void BeadsPlacing::BeadPoped(Ref<BeadsBox> box) {
  constexpr Vec3 kAboveTheBox{0, 0.2f, 0};
  constexpr Vec3 kInTheHolder{0, 0, -0.6f};
  constexpr float kFlightSeconds = 0.25f;
  // A press on a closed or empty box ends here, with beadModel still empty.
  beadModel = box->PopABead();
  if (!beadModel) return;

  // The other beads come from this box too, so it stays in the middle even if it was only passing through.
  currentBox = box;
  FreezeTray(true);
  tween::Kill(Content->Owner());
  centerBoxPosX = GetBoxCenterPosition(*box);
  // Comes after currentBox, which now decides the kind, and before lookTarget, which needs the
  // point.
  SetCurrentPiercePoint();

  const Ref<Node> bead = beadModel->Owner();
  HapticsController.MediumHapticImpact();
  m_Tool->SetPosition(bead->Position() + kAboveTheBox);
  bead->SetParent(BeadsContainer);
  bead->SetLocalEuler({0, 180, 0});
  beadModel->ItIsPoped();
  beadModel->lookTarget = currentPoint->Owner();
  tween::MoveLocal(bead, kInTheHolder, kFlightSeconds).Ease(Ease::Linear).OnComplete(this, [this] { PlaceBead(); });
  circle->SetActive(true);
}

void BeadsPlacing::PlaceBead() {
  constexpr float kSecondsToNext = 1.5f;
  HapticsController.MediumHapticImpact();
  circle->SetActive(false);
  currentPoint->EnablePoint(false);
  currentBox->LastBeadIsGone();
  // Both members are emptied, so AwaitsBead refuses a press until the next point is set.
  std::exchange(beadModel, nullptr)->PlaceBead(std::exchange(currentPoint, nullptr));
  // The wait outlasts the bead's swing of 0.8 s and its pulse, which ends at 0.75 s.
  After(kSecondsToNext, [this] {
    ++currentIndex;
    SetCurrentPiercePoint();
  });
}

void BeadsPlacing::OnToolDrag(Vec2 delta) {
  constexpr float kDragGain = 0.00125f;
  if (beadModel) TakeDrag(delta, kDragGain);
}

void BeadsPlacing::OnTapHoldEnd() {
  circle->SetActive(false);
  m_DragMovement = Vec3{0};
}

void BeadsPlacing::OnStep() {
  // The exchange clears the flag, so a completion is reported once and not in each step.
  if (std::exchange(isPiercingCompleted, false)) return ReportCompletion("jewelry");
  if (!beadModel || !Input.Held()) return;
  FollowFinger();
  beadModel->AdjustFace();
}

}  // namespace salon
