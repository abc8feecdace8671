/*
 * Takes over the motion of a scroll view so that its content settles on one panel. `SetUp` opens
 * the view's ends and turns its inertia off, since `OnUpdate` moves the content itself whenever no
 * drag is on. Panel `i` sits at `pitch_ * i`, so the content rests at minus that.
 */
#include "engine/ui/snap_list.h"

#include "engine/time/clock.h"

namespace engine {
namespace {

/// The rate, per second, at which the row closes in on its resting place.
constexpr float kGlideRate = 10;
/// A fling counts as if it went on for this long.
constexpr float kFlingSeconds = 0.15f;

}  // namespace

Ref<Widget> SnapList::Content() const { return Owner()->Get<ScrollView>()->content; }

void SnapList::SetUp() {
  const Ref<ScrollView> view = Owner()->Get<ScrollView>();
  view->ends = ScrollEnds::Open;
  view->inertia = false;
  panels_.clear();
  for (const Ref<Node>& child : Content()->Owner()->Children()) panels_.push_back(WidgetOf(child));
  LayOut(starting_panel);
}

void SnapList::GoToPanel(int index) {
  index = Limited(index);
  // `current_` changes before the event, so listeners already read the new panel.
  if (std::exchange(current_, index) != index) OnPanelChanged.Raise();
}

void SnapList::RemovePanel(int index) {
  DestroyNow(Panel(index)->Owner());
  panels_.erase(panels_.begin() + index);
  // After the erase, `index` names the successor, and `LayOut` steps back by one if the last panel
  // went.
  LayOut(index);
}

void SnapList::OnStart() {
  if (panels_.empty()) SetUp();
}

void SnapList::OnUpdate() {
  if (panels_.empty()) return;
  const Ref<ScrollView> view = Owner()->Get<ScrollView>();
  const Vec2 position = Content()->AnchoredPosition();
  if (view->IsDragging()) {
    landing_x_ = position.x + view->velocity.x * kFlingSeconds;
    return;
  }
  // The landing place is used once, after the drag ends. With a pitch of 120, a row let go at -160
  // with speed -400 lands at -220, and 1.83 rounds to panel 2; without the fling it would be panel
  // 1.
  if (landing_x_) GoToPanel(RoundToInt(-*std::exchange(landing_x_, std::nullopt) / pitch_));
  // The exponential makes the glide take the same time at any frame rate.
  const float x = Lerp(position.x, -PlaceOf(current_), 1 - std::exp(-kGlideRate * Time.UnscaledDelta()));
  Content()->SetAnchoredPosition({x, position.y});
}

void SnapList::LayOut(int centred) {
  if (!panels_.empty()) pitch_ = std::max(1.0f, panels_.front()->Extent().x * (1 + spacing));
  for (int i = 0; i < PanelCount(); ++i) panels_[i]->SetAnchoredPosition({PlaceOf(i), 0});
  current_ = Limited(centred);
  Content()->SetAnchoredPosition({-PlaceOf(current_), Content()->AnchoredPosition().y});
}

}  // namespace engine
