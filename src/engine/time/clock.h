#pragma once

#include <cstdint>

#include "engine/core/run_global.h"

namespace engine {

inline constexpr int kFramesPerSecond = 30;
inline constexpr float kStepSeconds = 0.02f;
/// A longer frame counts as this long, so that a hitch does not skip the game ahead.
inline constexpr float kLongestFrameSeconds = 0.1f;

/// The run's time, in seconds. Only the frame loop moves it, so the same frames give the same run.
class Clock {
 public:
  /// The step inside a physics step, the frame's game time elsewhere.
  float Delta() const { return in_step_ ? kStepSeconds : delta_; }
  /// The frame's time whatever the scale.
  float UnscaledDelta() const { return unscaled_delta_; }
  /// The frame's time as measured, neither scaled nor clamped.
  float MeasuredDelta() const { return measured_delta_; }
  /// Game time since launch.
  double Now() const { return now_; }
  double UnscaledNow() const { return unscaled_now_; }
  int64_t Frame() const { return frame_; }
  bool InStep() const { return in_step_; }

  /// 0 stops physics, game-time waits and tweens.
  float Scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale; }

  /// The calendar: seconds since 1970 in UTC, and the same shifted to the player's time zone.
  int64_t UtcSeconds() const { return launch_utc_ + static_cast<int64_t>(measured_now_); }
  int64_t LocalSeconds() const { return UtcSeconds() + zone_offset_; }
  void SetCalendar(int64_t launch_utc, int zone_offset_seconds);

  /// For the frame loop: begins a frame that took `seconds`.
  void BeginFrame(float seconds);
  /// For the frame loop: enters the next physics step that is due, or leaves the steps and returns false.
  bool NextStep();

 private:
  float scale_ = 1;
  float delta_ = 0;
  float unscaled_delta_ = 0;
  float measured_delta_ = 0;
  double now_ = 0;
  double unscaled_now_ = 0;
  double measured_now_ = 0;
  double unstepped_ = 0;
  int64_t frame_ = 0;
  int64_t launch_utc_ = 0;
  int zone_offset_ = 0;
  bool in_step_ = false;
};

inline RunGlobal<Clock> Time;

}  // namespace engine
