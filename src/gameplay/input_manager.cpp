/*
 * Turns the polled touches of each frame into events for the tools, and tracks the pointer for
 * tools that poll. TouchReader first settles whether a touch began or ended, then reports drags,
 * and feeds rotation and pinch while two touches are listed. MouseTracker works on its own and
 * keeps only the last position and movement.
 */
#include "gameplay/input_manager.h"

#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "foundation/events_manager.h"
#include "foundation/tags.h"

namespace salon {

Vec2 InputEvents::MoveTouchPoint() { return Input.Touches().at(0).position; }

bool InputEvents::IsPointerOverUIObject(Vec2 currentPosition) {
  const std::vector<Ref<Node>> hits = ui::HitTest(currentPosition);
  // A single hit with the world-space tag makes the answer false, even if other widgets lie at the
  // same point.
  return !hits.empty() && std::ranges::none_of(hits, [](Ref<Node> hit) { return hit->Tag() == tags::kWorldSpaceUI; });
}

void TouchReader::OnCreate() { Input.SetMultiTouch(false); }

void TouchReader::OnUpdate() {
  const std::vector<Touch>& touches = Input.Touches();
  // A finger that lifts is still listed for one frame; a new one may be down by the next, and is a touch of its own.
  if (touches.size() == 1 && touches[0].phase == TouchPhase::Began) OnMouseTapHold(false);
  OnMouseTapHold(!touches.empty());
  if (touches.empty()) return;
  if (InputManager.ToolsCanFunction) InputManager.OnDrag.Raise(touches[0].delta);

  if (touches.size() == 2) {
    const Vec2 span = touches[1].position - touches[0].position;
    TrackRotation(span);
    TrackPinch(span);
  } else {
    m_Rotating = false;
    m_StartPinchVector = Vec2{0};
  }
}

void TouchReader::OnMouseTapHold(bool hold) {
  if (hold == m_TapHold) return;
  m_TapHold = hold;
  // Set before the event is raised, so listeners already see the new value. It is decided once for
  // each touch: a finger that starts on a button moves no tool, even after sliding off it.
  InputManager.ToolsCanFunction = hold && !InputManager.IsPointerOverUIObject(Input.PointerPosition());
  (hold ? InputManager.TapHoldStart : InputManager.TapHoldEnd).Raise();
}

void TouchReader::TrackRotation(Vec2 span) {
  constexpr float kSmallestTurn = 1;
  if (!m_Rotating) {
    m_StartRotationVector = span;
    m_Rotating = glm::length(span) > 1;
    return;
  }
  const Vec3 from{m_StartRotationVector, 0};
  const Vec3 to{span, 0};
  const float angle = Angle(from, to);
  // The start vector stays until more than one degree has gathered, so slow turns are not lost:
  // three frames of 0.4 degrees raise one event of 1.2.
  if (angle <= kSmallestTurn) return;
  m_StartRotationVector = span;
  InputManager.OnRotate.Raise(glm::cross(from, to).z >= 0 ? angle : -angle);
}

void TouchReader::TrackPinch(Vec2 span) {
  constexpr float kPinchSensitivity = 0.01f;
  // A zero vector means that no pinch is running, so the first frame only records the span.
  // Growing from 300 to 350 pixels then raises 0.5.
  const float before = glm::length(std::exchange(m_StartPinchVector, span));
  if (before > 0) InputManager.OnPinch.Raise((glm::length(span) - before) * kPinchSensitivity);
}

void MouseTracker::DragControls() {
  const Vec2 position = Input.PointerPosition();
  // Without this, the first movement of a press would be the jump from where the last one ended.
  if (Input.Pressed()) m_lastMousePosition = position;
  MouseDown = Input.Held();
  if (MouseDown) {
    m_movementDirection = Vec3{position - m_lastMousePosition, 0};
    m_lastMousePosition = position;
  }
  if (Input.Released()) EventsManager.OnBodyPartClicked.Raise(CharacterBodyPart::None);
}

}  // namespace salon
