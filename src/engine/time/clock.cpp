/*
 * Turns each frame's length into measured, clamped and scaled time, and deals the scaled time out
 * in fixed physics steps.
 */
#include "engine/time/clock.h"

#include <algorithm>

namespace engine {

void Clock::SetCalendar(int64_t launch_utc, int zone_offset_seconds) {
  launch_utc_ = launch_utc;
  zone_offset_ = zone_offset_seconds;
}

void Clock::BeginFrame(float seconds) {
  ++frame_;
  measured_delta_ = seconds;
  unscaled_delta_ = std::clamp(seconds, 0.0f, kLongestFrameSeconds);
  delta_ = unscaled_delta_ * scale_;
  measured_now_ += measured_delta_;
  unscaled_now_ += unscaled_delta_;
  now_ += delta_;
  unstepped_ += delta_;
}

bool Clock::NextStep() {
  // The remainder carries over: 0.05 s gives two steps and leaves 0.01 s.
  in_step_ = unstepped_ >= kStepSeconds;
  if (in_step_) unstepped_ -= kStepSeconds;
  return in_step_;
}

}  // namespace engine
