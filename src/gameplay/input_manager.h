#pragma once

#include "foundation/prelude.h"

namespace salon {

/// The touches, as the tools hear of them. Reach it as `InputManager`; the scene's `TouchReader` feeds it.
struct InputEvents {
  /// The first finger's movement in this frame, in pixels; also when it is zero. Only while `ToolsCanFunction`.
  Event<Vec2> OnDrag;
  /// Degrees that two fingers have turned, counter-clockwise.
  Event<float> OnRotate;
  /// The growth of two fingers' distance, in hundreds of pixels.
  Event<float> OnPinch;
  /// A touch began, over the interface or not; and the last one ended.
  Event<> TapHoldStart;
  Event<> TapHoldEnd;
  /// The running touch began outside the interface.
  bool ToolsCanFunction = false;

  /// The first finger's position, which needs a touch.
  static Vec2 MoveTouchPoint();
  /// Whether a widget lies at this screen point. Those that float in the scene never count.
  static bool IsPointerOverUIObject(Vec2 currentPosition);
};

inline RunGlobal<InputEvents> InputManager;

/// Turns the frame's touches into the events of `InputManager`.
class TouchReader : public Component {
 public:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void OnMouseTapHold(bool hold);
  /// `span` runs from the first finger to the second.
  void TrackRotation(Vec2 span);
  void TrackPinch(Vec2 span);

  bool m_TapHold = false;
  bool m_Rotating = false;
  Vec2 m_StartRotationVector{0};
  Vec2 m_StartPinchVector{0};
};

/// Follows the pointer for a tool that polls it.
class MouseTracker {
 public:
  /// Call it once a frame. A release tells the hub that no body part is held any more.
  void DragControls();
  /// The last movement while held, in pixels.
  Vec3 MovementDirection() const { return m_movementDirection; }

  bool MouseDown = false;

 private:
  Vec3 m_movementDirection{0};
  Vec2 m_lastMousePosition{0};
};

}  // namespace salon
