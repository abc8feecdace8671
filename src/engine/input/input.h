#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/run_global.h"
#include "engine/math/math.h"

namespace engine {

/// Screen positions are virtual pixels, whatever the window's size, with the origin at the bottom left.
inline constexpr int kScreenWidth = 1080;
inline constexpr int kScreenHeight = 1920;
inline constexpr Vec2 kScreenSize{kScreenWidth, kScreenHeight};

/// What the window, or the playtest's player, puts into the queue.
struct InputEvent {
  enum class Kind { Down, Move, Up, FocusLost, Wheel, Text, Key };

  Kind kind;
  Vec2 position{0};    ///< `Down`, `Move` and `Up`.
  int64_t finger = 0;  ///< Tells simultaneous touches apart; the left mouse button is a finger too.
  float wheel = 0;     ///< Notches, positive away from the user.
  std::string text;  ///< `Text`: what was typed, in UTF-8. `Key`: the key's name, such as "Backspace", "Return" or "A".
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int64_t finger;
  Vec2 position;
  Vec2 delta;  ///< Movement in this frame.
  TouchPhase phase;
};

/// The input of this frame. A press and a release that arrive together are spread over two frames.
class InputState {
 public:
  void Push(InputEvent event) { queue_.push_back(std::move(event)); }

  /// The fingers on the screen, oldest first, with those that lifted in this frame.
  const std::vector<Touch>& Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  /// With multi-touch off, further fingers are ignored while one is down.
  void SetMultiTouch(bool enabled) { multi_touch_ = enabled; }

  /// The pointer is the oldest finger, or the mouse. Its last position is kept.
  Vec2 PointerPosition() const { return pointer_; }
  /// The pointer's movement in this frame; zero in the frame of a press.
  Vec2 PointerDelta() const { return pointer_delta_; }
  /// The same in the units of a mouse axis, a tenth of a pixel count.
  Vec2 MouseAxes() const { return pointer_delta_ * 0.1f; }
  bool Held() const { return held_; }
  /// An edge shows in that frame's update, and in exactly one physics step.
  bool Pressed() const;
  bool Released() const;

  float Wheel() const { return wheel_; }
  /// The text typed in this frame.
  const std::string& TypedText() const { return typed_; }
  bool KeyPressed(std::string_view name) const;

  /// The device's pull of gravity in g, and its attitude. Without sensors it is held upright and still.
  Vec3 Acceleration() const { return {0, -1, 0}; }
  Quat Attitude() const { return kNoRotation; }

  /// While modal, only widgets get input: for everybody else the fingers lift, and no new ones come.
  void SetModal(bool modal) { modal_ = modal; }
  /// The input as widgets see it.
  const InputState& ForWidgets() const { return diverted_ && touches_.empty() ? *diverted_ : *this; }

  /// For the frame loop: turns the queue into this frame's state.
  void Sample();
  /// For the frame loop: hands the oldest edge that no step has seen to the step that begins.
  void BeginStep();

 private:
  enum class Edge { None, Press, Release };

  void Divert();
  bool Apply(const InputEvent& event);
  bool Lift(Touch& touch);
  void MovePointer(Vec2 position);
  void SetEdge(Edge edge);

  std::vector<InputEvent> queue_;
  std::vector<Touch> touches_;
  std::vector<Edge> unstepped_edges_;
  std::vector<std::string> keys_;
  std::string typed_;
  Vec2 pointer_{0};
  Vec2 pointer_delta_{0};
  int64_t pointer_finger_ = 0;
  float wheel_ = 0;
  Edge frame_edge_ = Edge::None;
  Edge step_edge_ = Edge::None;
  bool held_ = false;
  bool multi_touch_ = true;
  bool modal_ = false;
  std::unique_ptr<InputState> diverted_;  // Takes the queue while modal.
};

inline RunGlobal<InputState> Input;

}  // namespace engine
