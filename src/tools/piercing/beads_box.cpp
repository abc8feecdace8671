/*
 * Builds boxes of loose beads and opens the one that reaches the middle of the tray. The
 * controller clones a box for each kind, and Init fills it with beads in the order of the points.
 * Overlaps drive the lid, and PopABead hands out a bead while the box counts as open. That bead
 * stays in the list until LastBeadIsGone drops it.
 */
#include "tools/piercing/beads_box.h"

#include <numeric>

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/layout.h"
#include "foundation/ads_manager.h"
#include "foundation/tags.h"
#include "tools/piercing/bead_model.h"
#include "tools/piercing/beads_placing.h"
#include "tools/piercing/beads_points.h"

namespace salon {
namespace {

// The areas are 0.02 apart along x, so beads put at random spots in them do not start in the same
// place.
constexpr std::array<Rect, BeadsBox::kCapacity> kFloorAreas{
    Rect{{-0.1f, -0.1f}, {-0.05f, -0.05f}}, Rect{{-0.03f, -0.05f}, {0.03f, 0.05f}}, Rect{{0.05f, 0.05f}, {0.1f, 0.1f}}};

}  // namespace

void BeadsBox::Init(int index, Ref<BeadModel> kind, const std::vector<Ref<BeadsPoint>>& points) {
  BoxIndex = index;
  Clone(kind, lidTopPlaceholder);
  isLocked = kind->isPremium;
  icon->SetActive(isLocked);
  if (isLocked) {
    for (size_t i = 0; i < body.size(); ++i) body[i]->SetMaterial(vipMats.at(i));
    starsParticles->Play();
  }

  // One area for each point, in random order. More points than kCapacity would make the lookup in
  // kFloorAreas throw.
  std::vector<int> areas(points.size());
  std::iota(areas.begin(), areas.end(), 0);
  Random.Shuffle(areas);
  for (size_t i = 0; i < points.size(); ++i) SetUpInternalBeads(kind, points[i]->holderScale, areas[i]);
}

void BeadsBox::SetUpInternalBeads(Ref<BeadModel> kind, float scale, int area) {
  const Rect& floor = kFloorAreas.at(area);
  const Ref<BeadModel> bead = Clone(kind, beadsContainer);
  bead->Owner()->At({Random.Float(floor.min.x, floor.max.x), Random.Float(floor.min.y, floor.max.y), 0});
  // Must follow At, because Init records the position as the place to come back to.
  bead->Init(scale);
  internalBeads.push_back(bead);
}

void BeadsBox::OperateLid(bool open, bool force) {
  constexpr float kOpenedAngleX = -163;
  constexpr float kOpenedScale = 1.3f;
  // A locked box ignores closing as well, and isOpened stays as it was.
  if (isLocked) return;
  const float seconds = force ? 0 : 0.5f;
  isOpened = open;
  lidTween.Kill();
  scaleTween.Kill();
  lidTween = tween::RotateLocalTo(boxLid, Euler(open ? kOpenedAngleX : 0, 0, 0), seconds);
  scaleTween = tween::Scale(Owner(), open ? kOpenedScale : 1, seconds);
}

void BeadsBox::OnOverlapBegin(Collider& other) {
  if (other.Tag() != tags::kCenter) return;
  // Noted for a locked box too, so that Unlock can open it on the spot.
  isTriggered = true;
  Owner()->GetInParents<BeadsPlacing>()->SetUpGuide(this);
  if (!isOpened) OperateLid(true);
}

void BeadsBox::OnOverlapEnd(Collider& other) {
  if (other.Tag() != tags::kCenter) return;
  isTriggered = false;
  if (isOpened) OperateLid(false);
}

void BeadsBox::WatchRVToUnlock() { AdsManager::Instance()->ShowRewardedAd("PremiumBead", {this, &BeadsBox::Unlock}); }

void BeadsBox::Unlock() {
  isLocked = false;
  icon->SetActive(false);
  // Has to come after isLocked is cleared, or OperateLid would return at once.
  if (isTriggered) OperateLid(true);
}

Ref<BeadModel> BeadsBox::PopABead() const {
  // Takes the first active bead but leaves it in the list; a closed box gives none, however many
  // it holds.
  const auto bead = std::ranges::find_if(internalBeads, [](const auto& loose) { return loose->Owner()->ActiveSelf(); });
  return isOpened && bead != internalBeads.end() ? *bead : nullptr;
}

void BeadsBox::PutBeadBack() {
  for (auto bead = internalBeads.rbegin(); bead != internalBeads.rend(); ++bead) {
    if (!(*bead)->Owner()->ActiveSelf()) return (*bead)->Owner()->SetActive(true);
  }
}

void BeadsBox::LastBeadIsGone() {
  if (internalBeads.empty()) return LogError("Unexpected behaviour");
  // PopABead takes the first active bead, so while none is hidden, the front one is the one just
  // placed.
  internalBeads.erase(internalBeads.begin());
}

void BeadsBoxesController::Initiallize(const std::vector<Ref<Node>>& beadsToUse,
                                       const std::vector<Ref<BeadsPoint>>& targetPoints) {
  ClearBoxContainer();
  for (const Ref<Node>& kind : beadsToUse) {
    const Ref<BeadsBox> box = Clone(boxTemplate, boxesContainer->Owner());
    box->Init(static_cast<int>(beadsBoxes.size()), kind->Get<BeadModel>(), targetPoints);
    beadsBoxes.push_back(box);
  }
  // Before the next physics step, which would find them all in one place.
  boxesContainer->Owner()->Get<StackLayout>()->Arrange();
}

void BeadsBoxesController::ClearBoxContainer() {
  // The list is emptied before the first box goes, so code that runs meanwhile finds no destroyed
  // box in it.
  for (const Ref<BeadsBox>& box : std::exchange(beadsBoxes, {})) DestroyNow(box->Owner());
}

void BeadsBoxesController::SetContainerWidth(float x) { boxesContainer->SetSize({x, boxesContainer->Size().y}); }

}  // namespace salon
