/*
 * Moves `content` by writing its anchored position, from the finger during a drag and from
 * `velocity` after it. The drag callbacks place the content, while `OnLateUpdate` measures its
 * speed during a drag and otherwise lets it coast or spring back. `ContentTravel` gives the range
 * that `Limited` holds positions to, unless the ends are open. Writes go through `MoveContent`,
 * which keeps the axes that do not scroll where they are.
 */
#include "engine/ui/scroll_view.h"

#include "engine/time/clock.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

/// The share of its speed that flung content has left after a second.
constexpr float kSpeedKept = 0.135f;
/// Slower content stops, in canvas units a second.
constexpr float kLeastSpeed = 1;
constexpr float kSpringSeconds = 0.1f;
/// Content that is pulled past an end follows the finger by this share.
constexpr float kPullPastEnd = 0.35f;
/// How quickly the measured speed follows the finger's, per second.
constexpr float kSpeedSmoothing = 10;

}  // namespace

Vec2 ScrollView::Scrolled() const {
  const Travel travel = ContentTravel();
  const Vec2 position = content->AnchoredPosition();
  // The range is read from high to low because content moves left or down to bring its right or
  // top end into view.
  return {InverseLerp(travel.high.x, travel.low.x, position.x), InverseLerp(travel.high.y, travel.low.y, position.y)};
}

void ScrollView::ScrollTo(Vec2 share) {
  const Travel travel = ContentTravel();
  MoveContent(glm::mix(travel.high, travel.low, glm::clamp(share, 0.0f, 1.0f)));
  velocity = Vec2{0};
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  dragging_ = true;
  velocity = Vec2{0};
  last_position_ = content->AnchoredPosition();
  // Keeping this offset stops the content from jumping to the finger when the drag begins.
  grip_ = last_position_ - FingerInContentSpace(event);
  OnDragStarted.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  const Vec2 wanted = FingerInContentSpace(event) + grip_;
  const Vec2 allowed = Limited(wanted);
  // Inside the range both positions are equal and the mix changes nothing. Past an end at 0, a
  // wanted 100 becomes 35.
  MoveContent(ends == ScrollEnds::Elastic ? glm::mix(allowed, wanted, kPullPastEnd) : allowed);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
  // The exchange raises the event once per drag, even when `OnDisable` ends the drag before the
  // finger is lifted.
  if (std::exchange(dragging_, false)) OnDragEnded.Raise();
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time.UnscaledDelta();
  if (!content || seconds <= 0) return;
  Vec2 position = content->AnchoredPosition();
  if (dragging_) {
    // The speed comes from where the content really went, and it fades while the finger rests, so
    // a pause before lifting weakens the fling. A frame of 0.02 seconds closes a fifth of the gap
    // to the newest speed.
    velocity = Lerp(velocity, (position - last_position_) / seconds, seconds * kSpeedSmoothing);
    last_position_ = position;
    return;
  }

  const Vec2 allowed = Limited(position);
  for (int axis = 0; axis < 2; ++axis) {
    const float overshoot = std::abs(position[axis] - allowed[axis]);
    // A smaller overshoot falls through to the code below, which puts the content exactly on its
    // end with no speed.
    if (ends == ScrollEnds::Elastic && overshoot > 0.1f) {
      position[axis] = SmoothDamp(position[axis], allowed[axis], velocity[axis], kSpringSeconds, seconds);
      continue;
    }
    const bool coasts = inertia && overshoot == 0 && std::abs(velocity[axis]) > kLeastSpeed;
    // The power makes the decay independent of the frame rate: two half seconds keep about 0.367
    // each, together the same 0.135 as one whole second.
    velocity[axis] = coasts ? velocity[axis] * std::pow(kSpeedKept, seconds) : 0;
    position[axis] = allowed[axis] + velocity[axis] * seconds;
  }
  MoveContent(ends == ScrollEnds::Clamped ? Limited(position) : position);
}

void ScrollView::OnDisable() {
  velocity = Vec2{0};
  OnDragEnd({});
}

ScrollView::Travel ScrollView::ContentTravel() const {
  const Ref<Widget> window = viewport ? viewport : WidgetOf(Owner());
  const Ref<Node> space = content->Owner()->Parent();
  Rect view = window->LocalRect();
  // The limits have to be in the space of the content's parent, so a window on another node is
  // converted through world space.
  if (space != window->Owner()) {
    view = {space->PointToLocal(window->Owner()->PointToWorld({view.min, 0})),
            space->PointToLocal(window->Owner()->PointToWorld({view.max, 0}))};
  }
  // Content that is smaller than the view rests where its pivot puts it.
  const Vec2 size = glm::max(content->Extent() * Vec2{content->Owner()->LocalScale()}, view.Size());
  // Local minus anchored position is the anchor point, and subtracting it turns the limits into
  // anchored positions. With a view from 0 to 100, content 300 wide, and pivot and anchors at 0,
  // `high` is 0 and `low` is -200.
  const Vec2 anchors = Vec2{content->Owner()->LocalPosition()} - content->AnchoredPosition();
  const Vec2 high = view.min + content->Pivot() * size - anchors;
  return {high - (size - view.Size()), high};
}

Vec2 ScrollView::Limited(Vec2 position) const {
  if (ends == ScrollEnds::Open) return position;
  const Travel travel = ContentTravel();
  return glm::clamp(position, travel.low, travel.high);
}

void ScrollView::MoveContent(Vec2 to) {
  const Vec2 from = content->AnchoredPosition();
  to = {horizontal ? to.x : from.x, vertical ? to.y : from.y};
  if (to != from) content->SetAnchoredPosition(to);
}

Vec2 ScrollView::FingerInContentSpace(const PointerEvent& event) const {
  return ui::ScreenToLocal(content->Owner()->Parent(), event.position).value_or(Vec2{0});
}

}  // namespace engine
