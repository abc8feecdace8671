#pragma once

#include <memory>
#include <vector>

#include "engine/time/tween.h"

namespace engine::internal {

/// A tween or a sequence. Its position is a time on its own line: the delay, then the loops one after another.
struct TweenState {
  /// A tween or a callback on a sequence's line.
  struct Item {
    float at = 0;
    std::shared_ptr<TweenState> tween;
    Callback<> callback;
    bool reached = false;
  };

  ObjectId target;
  ObjectId second_target;
  float seconds = 0;  ///< One loop.
  float delay = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = kDefaultEase;
  float overshoot = kDefaultOvershoot;
  std::function<float(float)> curve;
  bool relative = false;
  bool unscaled = false;
  bool paused = false;

  /// Reads the start value, once.
  std::function<void(bool relative)> begin;
  /// Writes the value at an eased share of the way; exactly 1 at the end.
  std::function<void(float share)> apply;
  /// Takes back an offset when the tween is killed on the way.
  std::function<void()> undo;
  std::vector<Item> items;
  float last_appended_at = 0;

  Callback<> on_start, on_update, on_loop, on_complete, on_kill;

  double time = 0;
  int64_t loops_done = 0;
  bool begun = false;
  bool finished = false;  ///< At its end. Inside a looping sequence it will play again.
  bool ended = false;
  bool nested = false;

  bool TargetsLive() const;
  bool Live() const { return !ended && TargetsLive(); }
  /// With the delay; an endless tween inside a sequence plays once.
  double TotalSeconds() const;
  /// Moves to `to` on its line, writing values and calling back.
  void Seek(double to);
  void Kill();

 private:
  void Show(float seconds_into_loop, bool backwards);
  void PlayItems(float position, bool backwards);
  void Rewind();
};

/// Starts a tween on `target`, for the caller to fill in.
std::shared_ptr<TweenState> NewTween(const Ref<Object>& target, float seconds);

}  // namespace engine::internal
