#pragma once

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "foundation/prelude.h"
#include "playtest/game_run.h"

namespace playtest {

using namespace salon;

/// The playtest cannot go on: the game logged a fault, or made no progress.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A place on the screen that is looked up anew every frame.
using Aim = std::function<Vec2()>;

/// Where the main camera shows a point of the world.
Vec2 OnScreen(Vec3 world);
/// Aims at a node, or at a fixed point of the world. A node that is gone stays where it was last seen.
Aim AimAt(Ref<Node> node);
Aim AimAt(Vec3 world);

/// How `Steer` moves a tool.
struct Steering {
  float tolerance = 12;  ///< Pixels between tip and target that count as there.
  float speed = 1100;    ///< The finger's top speed, in pixels a second.
  float give_up = 3;     ///< Seconds after which it stops trying.
};

/// One finger and a pair of eyes. It may read the scene to aim, but acts only through the input queue that the window
/// feeds, on the screen and at a human's speed. Every call that takes time plays frames, and throws a `Failure` on a
/// fault or when nothing has progressed for too long.
class Player {
 public:
  static constexpr float kPatienceSeconds = 90;
  /// Pixels a second: a brisk swipe, and the fastest that a finger is allowed to go.
  static constexpr float kSwipeSpeed = 1400;
  static constexpr float kTopSpeed = 4000;

  explicit Player(GameRun& run);

  GameRun& Run() const { return run_; }
  bool Careless() const { return run_.Options().careless; }
  /// True with that probability for a careless player; never for a careful one.
  bool Blunders(float probability = 0.5f) { return Careless() && dice.Float() < probability; }
  /// The player's own draws, which leave the game's alone.
  RandomSource dice;

  // Time.

  void Frame();
  void Wait(float seconds);
  /// Returns whether the condition came true in time.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = 2 * kPatienceSeconds);
  /// The game has moved on to `what`, which a failure will name: patience starts anew.
  void Progress(std::string what);
  /// Plays `move`, but drops it and lifts the finger as soon as `stop` holds, so a move may loop for ever.
  /// Returns whether it was dropped.
  bool PlayUnless(std::function<bool()> stop, const std::function<void()>& move);
  /// Looked at after every frame, to deal with what covers the game for a while, such as an advertisement.
  std::function<void()> after_frame;

  // The finger. Positions are screen pixels.

  bool IsDown() const { return down_; }
  Vec2 Finger() const { return finger_; }
  void Down(Vec2 point);
  /// Presses somewhere that no widget covers, as near to `near` as there is.
  void DownOnWork(Vec2 near = kScreenSize * 0.5f);
  void Up();
  void MoveTo(Vec2 point, float speed = kSwipeSpeed);
  void MoveBy(Vec2 offset, float speed = kSwipeSpeed) { MoveTo(finger_ + offset, speed); }
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float speed = kSwipeSpeed);

  // Tools that follow the finger's movement.

  /// Drags until `tip` is on `target`, watching the tool as a person does, whatever its gain. It presses first if it
  /// must, takes a new grip at the screen's edge, and leaves the finger down. Returns whether the tip got there.
  bool Steer(const Aim& tip, const Aim& target, Steering steering = {});
  /// Steers `tip` through points of the world, without stopping at them.
  void Stroke(const Aim& tip, const std::vector<Vec3>& points, Steering steering = {.tolerance = 30, .give_up = 1.5f});

  // Widgets. A name is that of a control's node, or "Ancestor/Name", or the text on it.

  /// The middle of the control, if a tap there would work it now.
  std::optional<Vec2> FindControl(std::string_view name) const;
  bool CanTap(std::string_view name) const { return FindControl(name).has_value(); }
  bool CanTap(Ref<Node> control) const;
  /// Whether a control or a text of that name is on the screen.
  bool Sees(std::string_view name) const;
  /// Waits until the control can be tapped and has stopped moving, taps it, and lets the click play out.
  void Tap(std::string_view name);
  void Tap(Ref<Node> control);
  /// Types into the focused text entry.
  void Type(std::string text);

  // Pictures, if the run takes them.

  void Shot(std::string_view name) { run_.Shot(name); }
  /// The same, but only the first time for each name.
  void ShotOnce(std::string_view name);

 private:
  struct Dropped {
    size_t depth;
  };

  void Send(InputEvent::Kind kind);
  /// Moves the finger by one frame's worth.
  void Slide(Vec2 offset);
  void TapWhenStill(const std::function<std::optional<Vec2>()>& find);

  GameRun& run_;
  std::vector<std::function<bool()>> stops_;
  std::set<std::string, std::less<>> shots_;
  std::string doing_ = "launch";
  double progress_time_ = 0;
  Vec2 finger_ = kScreenSize * 0.5f;
  bool down_ = false;
  bool in_after_frame_ = false;
};

}  // namespace playtest
