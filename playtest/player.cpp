/*
 * Plays the game with one finger, frame by frame. Whatever takes time goes through Frame, which
 * advances the run, throws a Failure on a fault or lost patience, lets after_frame deal with
 * covers, and then asks the stops that PlayUnless has stacked. A stop that holds throws Dropped,
 * which unwinds the move up to the PlayUnless that owns it. Finger calls push an input event and
 * play a frame, and Steer corrects its course by looking at where the tool has gone.
 */
#include "playtest/player.h"

#include "engine/frame.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"

namespace playtest {
namespace {

constexpr float kTapSeconds = 0.07f;
// A button's punch, and a breath before the next touch.
constexpr float kClickSeconds = 0.25f;
// Slides and presses on the work stay 8 pixels inside the screen, while Down takes any point on
// it.
constexpr Rect kReach{Vec2{8}, kScreenSize - 8.0f};

bool IsNamed(const ui::VisibleWidget& widget, std::string_view name) {
  if (widget.node->Name() == name || widget.text == name) return true;
  // The part before the first slash may name any ancestor, not just the parent: "Popup/Close"
  // finds a Close at any depth below Popup.
  const size_t slash = name.find('/');
  if (slash == std::string_view::npos || widget.node->Name() != name.substr(slash + 1)) return false;
  for (Ref<Node> above = widget.node->Parent(); above; above = above->Parent()) {
    if (above->Name() == name.substr(0, slash)) return true;
  }
  return false;
}

template <class Predicate>
std::optional<Vec2> FindTappable(Predicate is_wanted) {
  for (const ui::VisibleWidget& widget : ui::VisibleWidgets()) {
    if (widget.can_tap && is_wanted(widget)) return widget.rect.Center();
  }
  return std::nullopt;
}

std::optional<Vec2> FindTappable(const Ref<Node>& control) {
  if (!control || !control->ActiveInHierarchy()) return std::nullopt;
  return FindTappable([&](const ui::VisibleWidget& widget) { return widget.node == control; });
}

}  // namespace

Vec2 OnScreen(Vec3 world) { return Vec2{Camera::Main()->WorldToScreenPoint(world)}; }

Aim AimAt(Ref<Node> node) {
  return [node, seen = node->Position()]() mutable { return OnScreen(node ? seen = node->Position() : seen); };
}

Aim AimAt(Vec3 world) {
  return [world] { return OnScreen(world); };
}

// Inverting the bits gives the player another seed than the run's own, so her draws do not repeat
// those made from the plain seed.
Player::Player(GameRun& run) : dice{~run.Options().seed}, run_{run} {}

void Player::Frame() {
  run_.Frame();
  if (FaultCount() > 0) {
    const std::vector<std::string> faults = run_.Traced("fault");
    throw Failure{fmt::format("a fault in {}: {}", doing_, faults.empty() ? "" : faults.front())};
  }
  // Only Progress resets this clock, so a single longer wait fails too.
  if (run_.Seconds() - progress_time_ > kPatienceSeconds) {
    throw Failure{fmt::format("no progress for {} seconds in {}", kPatienceSeconds, doing_)};
  }
  // Frames played by after_frame itself end here. That keeps the hook from calling itself, and
  // keeps the stops from dropping a move while a cover is being dealt with.
  if (in_after_frame_) return;
  if (after_frame) {
    in_after_frame_ = true;
    after_frame();
    in_after_frame_ = false;
  }
  // The outermost stop is asked first, so when two hold in the same frame the outer one wins and
  // the inner moves unwind with it.
  for (size_t depth = 0; depth < stops_.size(); ++depth) {
    if (stops_[depth]()) throw Dropped{depth};
  }
}

void Player::Wait(float seconds) {
  for (int frames = RoundToInt(seconds * kFramesPerSecond); frames > 0; --frames) Frame();
}

bool Player::WaitUntil(const std::function<bool()>& condition, float seconds) {
  const double end = run_.Seconds() + seconds;
  // The condition is tested before the clock, so one that already holds costs no frame, and one
  // that comes true in the last frame still counts.
  while (!condition()) {
    if (run_.Seconds() >= end) return false;
    Frame();
  }
  return true;
}

void Player::Progress(std::string what) {
  doing_ = std::move(what);
  progress_time_ = run_.Seconds();
}

bool Player::PlayUnless(std::function<bool()> stop, const std::function<void()>& move) {
  // The index that the new stop is about to get, and so the depth that Dropped carries for it. A
  // smaller depth belongs to an enclosing call and is passed on.
  const size_t depth = stops_.size();
  stops_.push_back(std::move(stop));
  try {
    move();
  } catch (const Dropped& dropped) {
    // The stop must be gone before Up, which plays frames: it may still hold and would throw
    // again.
    stops_.resize(depth);
    if (dropped.depth < depth) throw;
    Up();
    return true;
  } catch (...) {
    stops_.resize(depth);
    throw;
  }
  stops_.resize(depth);
  return false;
}

void Player::Send(InputEvent::Kind kind) {
  Input.Push({.kind = kind, .position = finger_});
  Frame();
}

void Player::Down(Vec2 point) {
  Up();
  if (!Rect{Vec2{0}, kScreenSize}.Contains(point)) {
    throw Failure{fmt::format("({:.0f}, {:.0f}) is off the screen, in {}", point.x, point.y, doing_)};
  }
  finger_ = point;
  down_ = true;
  Send(InputEvent::Kind::Down);
}

void Player::DownOnWork(Vec2 near) {
  constexpr int kTries = 40;
  const Vec2 wanted = glm::clamp(near, kReach.min, kReach.max);
  Vec2 point = wanted;
  // Looks around in a circle that grows by 25 pixels a try, from 25 up to 1000. After the last try
  // the finger goes down whatever lies there.
  for (int i = 1; i <= kTries && !ui::HitTest(point).empty(); ++i) {
    point = glm::clamp(wanted + dice.InsideUnitCircle() * (25.0f * static_cast<float>(i)), kReach.min, kReach.max);
  }
  Down(point);
}

void Player::Up() {
  // Harmless when the finger is up already. The flag is cleared before any frame is played, so if
  // a stop fires during the release, the Up in PlayUnless does not send a second one.
  if (!std::exchange(down_, false)) return;
  Send(InputEvent::Kind::Up);
  Frame();
}

void Player::Slide(Vec2 offset) {
  const float length = std::min(glm::length(offset), kTopSpeed * kFrameSeconds);
  finger_ = glm::clamp(finger_ + Normalized(offset) * length, kReach.min, kReach.max);
  Send(InputEvent::Kind::Move);
}

void Player::MoveTo(Vec2 point, float speed) {
  point = glm::clamp(point, kReach.min, kReach.max);
  const float stride = std::clamp(speed, 1.0f, kTopSpeed) * kFrameSeconds;
  // Spreads what is left evenly over the frames left: 100 pixels at a stride of 30 take 4 frames
  // of 25, and the finger ends on the point itself.
  for (float frames = std::ceil(glm::distance(finger_, point) / stride); frames > 0; --frames) {
    Slide((point - finger_) / frames);
  }
}

void Player::Tap(Vec2 point) {
  Down(point);
  Wait(kTapSeconds);
  Up();
}

void Player::Drag(Vec2 from, Vec2 to, float speed) {
  Down(from);
  MoveTo(to, speed);
  Up();
}

bool Player::Steer(const Aim& tip, const Aim& target, Steering steering) {
  // Tools lag behind the finger, so it makes up only a part of the distance each frame.
  constexpr float kEagerness = 0.3f;
  constexpr float kShortestStride = 2;
  const double end = run_.Seconds() + steering.give_up;
  while (run_.Seconds() < end) {
    const Vec2 error = target() - tip();
    const float distance = glm::length(error);
    // A tip 100 pixels off gets a stride of 30, and one 4 pixels off gets 2 rather than 1.2, so
    // the approach does not die away; the speed caps both.
    const float stride = std::min(std::max(distance * kEagerness, kShortestStride), steering.speed * kFrameSeconds);
    const Vec2 offset = Normalized(error) * stride;
    // The new grip lies on the far side of the middle, to leave room for the drag: if the tip has
    // 400 pixels to go to the right, the finger presses about 200 left of the middle. Pressing
    // plays frames, so the error is measured again before sliding.
    if (!down_ || !kReach.Contains(finger_ + offset)) {
      DownOnWork(kScreenSize * 0.5f - Normalized(error) * std::min(distance / 2, 300.0f));
      continue;
    }
    Slide(offset);
    if (distance <= steering.tolerance) return true;
  }
  return false;
}

void Player::Stroke(const Aim& tip, const std::vector<Vec3>& points, Steering steering) {
  // The result is ignored: a point not reached within give_up is skipped.
  for (const Vec3& point : points) Steer(tip, AimAt(point), steering);
}

std::optional<Vec2> Player::FindControl(std::string_view name) const {
  return FindTappable([&](const ui::VisibleWidget& widget) { return IsNamed(widget, name); });
}

bool Player::CanTap(Ref<Node> control) const { return FindTappable(control).has_value(); }

bool Player::Sees(std::string_view name) const {
  const std::vector<ui::VisibleWidget> widgets = ui::VisibleWidgets();
  return std::any_of(widgets.begin(), widgets.end(), [&](const auto& widget) { return IsNamed(widget, name); });
}

void Player::TapWhenStill(const std::function<std::optional<Vec2>()>& find) {
  constexpr float kStillPixels = 5;
  Up();
  std::optional<Vec2> before;
  std::optional<Vec2> now = find();
  // Wants two looks, one frame apart, that differ by at most 5 pixels. A control that vanishes in
  // between starts the comparison over, and only the patience in Frame or a stop ends the wait.
  while (!now || !before || glm::distance(*now, *before) > kStillPixels) {
    Frame();
    before = std::exchange(now, find());
  }
  Tap(*now);
  Wait(kClickSeconds);
}

void Player::Tap(std::string_view name) {
  TapWhenStill([&] { return FindControl(name); });
}

void Player::Tap(Ref<Node> control) {
  TapWhenStill([&] { return FindTappable(control); });
}

void Player::Type(std::string text) {
  // Measured before the text is moved into the event.
  const auto seconds = static_cast<float>(text.size()) * 0.15f;
  Input.Push({.kind = InputEvent::Kind::Text, .text = std::move(text)});
  Wait(seconds);
}

void Player::ShotOnce(std::string_view name) {
  if (shots_.emplace(name).second) Shot(name);
}

}  // namespace playtest
