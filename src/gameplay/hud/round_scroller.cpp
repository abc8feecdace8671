/*
 * Builds and drives a dial of items that spins under sideways drags and settles with one item at
 * the top. InitializeUI places the items on a circle. After that, each frame turns the drag into
 * inertia, rotates the container, may hand the selection to a neighbour and, once motion stops,
 * tweens the chosen item to the top. InitializeUI expects an empty dial with an unturned
 * container, which is the state that Reset restores.
 */
#include "gameplay/hud/round_scroller.h"

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "foundation/haptics_controller.h"

namespace salon {

void ScrollItem::Initialize(const ScrollItemData& data, Vec3 pos, Vec3 rot, bool selected) {
  image->sprite = data.thumbnail;
  OnSelectAction = data.action;
  // Captured while the container is still unturned, since InitializeUI rotates it only after the
  // last item is made. OnLateUpdate puts this rotation back, which cancels the dial's own turn.
  rotation = Owner()->At(pos)->Turned(rot)->Rotation();
  isSelected = selected;
}

void ScrollItem::OnItemSelect() {
  isSelected = true;
  OnSelectAction();
}

void ScrollItem::OnLateUpdate() { Owner()->SetRotation(rotation); }

void RoundScroller::InitializeUI(const std::vector<ScrollItemData>& data, int startIndex) {
  currentIndex = startIndex;
  for (const ScrollItemData& entry : data) {
    const Ref<ScrollItem> item = Clone(scrollItemPrefab, container);
    item->Owner()->SetName(entry.thumbnail->name);
    item->Owner()->SetActive(true);
    // Count() is the index of the item being made, as push_back comes later. With 8 segments, item
    // 1 sits 45 degrees clockwise from the top, and turning the container by +45 brings it up.
    const float angle = glm::radians(AngleOf(Count()));
    item->Initialize(entry, Vec3{std::sin(angle), std::cos(angle), 0} * distanceFromCenter, Vec3{0},
                     Count() == startIndex);
    items.push_back(item);
  }
  UpdateUI(false);
  container->SetLocalEuler({0, 0, AngleOf(currentIndex)});
}

void RoundScroller::Reset() {
  rotationTween.Kill();
  inertia = 0;
  container->SetLocalRotation(kNoRotation);
  currentIndex = 0;
  for (const Ref<ScrollItem>& item : std::exchange(items, {})) Destroy(item->Owner());
}

void RoundScroller::UpdateUI(bool animate) {
  for (int i = 0; i < Count(); ++i) {
    const int distance = std::abs(i - currentIndex);
    const Ref<Node> item = items[i]->Owner();
    item->SetActive(distance <= neighbouringItemsToShow);
    if (!item->ActiveSelf()) continue;
    items[i]->bg->SetAlpha(distance == 0 ? 1 : 0.8f);
    // Neighbours shrink to 0.7, 0.4 and 0.1. A fourth would get -0.2, so neighbouringItemsToShow
    // must not exceed 3.
    const Vec3 scale{distance == 0 ? 1.2f : 1 - 0.3f * static_cast<float>(distance)};
    item->SetLocalScale(Lerp(item->LocalScale(), scale, animate ? Time.Delta() * 10 : 1));
  }
}

void RoundScroller::OnPointerDown(const PointerEvent& eventData) {
  isPointerDown = true;
  isSnapped = false;
  rotationTween.Kill();
  lastPos = eventData.position;
}

void RoundScroller::OnUpdate() {
  if (items.empty()) return;
  UpdateInertia();
  Turn();
  SelectTopItem();
  if (isSnapped) return;
  UpdateUI(true);
  if (inertia == 0 && !isPointerDown) {
    isSnapped = true;
    TurnTo(currentIndex, 0.2f);
  }
}

void RoundScroller::UpdateInertia() {
  constexpr float kRestingSpeed = 0.3f;
  const Vec2 drag = lastPos - Input.PointerPosition();
  lastPos = Input.PointerPosition();
  if (isPointerDown) {
    // The whole length of the drag counts, but its direction comes from x alone, so a purely
    // vertical drag adds nothing.
    inertia =
        std::clamp(inertia + scrollSensitivity * glm::length(drag) * glm::sign(drag.x), -inertiaLimit, inertiaLimit);
  }
  // The last step may pass zero: at a rate of 0.4, a speed of 0.35 becomes -0.05, which the next
  // frame turns into 0.
  inertia = std::abs(inertia) < kRestingSpeed ? 0 : inertia - glm::sign(inertia) * deaccelerationRate;
}

float RoundScroller::Uprightness(int index) const {
  return std::abs(Normalized(Vec2{items[index]->Owner()->Position() - container->Position()}).y);
}

void RoundScroller::Turn() {
  constexpr float kEndStop = 0.7f;
  // 0.7 is reached about 45 degrees from the top. Between items a neighbour normally takes over
  // earlier, but beyond the first or last one there is none, so the drag is cancelled and the dial
  // springs back.
  if (Uprightness(currentIndex) >= kEndStop) {
    container->Rotate({0, 0, inertia});
    return;
  }
  isPointerDown = false;
  inertia = 0;
  if (currentIndex == 0 || currentIndex == Count() - 1) TurnTo(currentIndex, 0.3f);
}

void RoundScroller::SelectTopItem() {
  constexpr float kAtTheTop = 0.95f;
  for (const int index : {currentIndex - 1, currentIndex + 1}) {
    if (index < 0 || index >= Count() || Uprightness(index) <= kAtTheTop) continue;
    HapticsController.LowHapticImpact();
    items[currentIndex]->OnItemUnselect();
    currentIndex = index;
    items[index]->OnItemSelect();
    return;
  }
}

void RoundScroller::TurnTo(int index, float seconds) {
  rotationTween.Kill();
  rotationTween = tween::RotateLocal(container, {0, 0, AngleOf(index)}, seconds);
}

}  // namespace salon
