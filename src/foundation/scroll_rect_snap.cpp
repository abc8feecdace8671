/*
 * Picks the item nearest the centre on each update, even during a drag, and eases the panel
 * towards it once the drag ends.
 */
#include "foundation/scroll_rect_snap.h"

#include "engine/ui/widget.h"

namespace salon {
namespace {

constexpr float kItemPitch = 80;
constexpr float kLerpSpeed = 5;
constexpr float kSnapDistance = 5;

}  // namespace

void ScrollRectSnap::OnStart() {
  for (int i = 1; i < container->ChildCount(); ++i) bttn.push_back(container->Child(i));
  // The start button counts from 1: button 1 leaves the panel at 0, and button 3 puts it at -160.
  panel->SetAnchoredPosition({kItemPitch * static_cast<float>(1 - startButton), 0});
}

void ScrollRectSnap::OnUpdate() {
  if (bttn.empty()) return;
  const auto distance = [this](int item) { return std::abs(center->Position().x - bttn[item]->Position().x); };
  minButtonNum = 0;
  for (int item = 1; item < std::ssize(bttn); ++item) {
    if (distance(item) <= distance(minButtonNum)) minButtonNum = item;
  }
  if (dragging) return;

  const float target = -WidgetOf(bttn[minButtonNum])->AnchoredPosition().x;
  const Vec2 position = panel->AnchoredPosition();
  // At 0.02 seconds a frame this covers a tenth of the remaining way; within 5 units the panel
  // jumps to the target.
  const float x = Lerp(position.x, target, Time.Delta() * kLerpSpeed);
  panel->SetAnchoredPosition({std::abs(x - target) < kSnapDistance ? target : x, position.y});
}

}  // namespace salon
