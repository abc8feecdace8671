/*
 * Turns haptic requests into trace lines and, when a controller was opened, into rumble. Single
 * pulses have a fixed length, while the continuous haptic is a chain of short rumbles that
 * `UpdateContinuous` renews until its deadline. They all end in `Rumble`, which does nothing
 * without a controller, so the trace is the same with or without one.
 */
#include "services/haptics.h"

#include <SDL.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/math/math.h"
#include "engine/time/clock.h"

namespace services {
namespace {

struct Pulse {
  const char* name;
  float intensity, sharpness, seconds;
};

/// In the order of `Feedback`.
constexpr Pulse kImpacts[] = {{"light", 0.3f, 0.8f, 0.03f},
                              {"soft", 0.3f, 0.1f, 0.06f},
                              {"medium", 0.55f, 0.5f, 0.05f},
                              {"heavy", 0.9f, 0.3f, 0.08f},
                              {"success", 0.45f, 0.7f, 0.07f}};

constexpr float kTransientSeconds = 0.03f;
/// A continuous rumble dies away this soon after its last update, so that a tool which forgets to stop it does no harm.
constexpr float kSustainSeconds = 0.25f;

}  // namespace

struct HapticsDevice::Controller {
  Controller() {
    if (!has_joysticks) return;
    // Stops at the first joystick that can rumble; one that opens but cannot is closed again,
    // which leaves the pointer null and the search going.
    for (int i = 0; i < SDL_NumJoysticks() && joystick == nullptr; ++i) {
      joystick = SDL_JoystickOpen(i);
      if (joystick != nullptr && !SDL_JoystickHasRumble(joystick)) SDL_JoystickClose(std::exchange(joystick, nullptr));
    }
  }
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;
  /// Ending joystick support closes the open one.
  ~Controller() {
    if (has_joysticks) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }

  // Member initializers run before the constructor's body, which relies on this result. SDL counts
  // the starts of a subsystem, so the destructor ends it only if this start succeeded.
  bool has_joysticks = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  SDL_Joystick* joystick = nullptr;
};

void HapticsDevice::OpenDevice() {
  controller_ = std::make_shared<Controller>();
  // Dropping the object ends joystick support again, and the null pointer is what `Rumble` tests.
  if (controller_->joystick == nullptr) controller_.reset();
}

void HapticsDevice::SetActive(bool active) {
  // This also clears the deadline. `UpdateContinuous` does not look at `active_`, so the cleared
  // deadline is what silences later updates.
  if (!active) StopContinuous();
  active_ = active;
}

void HapticsDevice::Impact(Feedback feedback) {
  if (!active_) return;
  // The enumerator's value is the index, so a new `Feedback` needs its row at the same position.
  const Pulse& pulse = kImpacts[static_cast<int>(feedback)];
  engine::Trace("haptic", pulse.name);
  Rumble(pulse.intensity, pulse.sharpness, pulse.seconds);
}

void HapticsDevice::Transient(float intensity, float sharpness) {
  if (!active_) return;
  engine::Trace("haptic", fmt::format("transient {:.2f} {:.2f}", intensity, sharpness));
  Rumble(intensity, sharpness, kTransientSeconds);
}

void HapticsDevice::StartContinuous(float intensity, float sharpness, float seconds) {
  if (!active_) return;
  // `seconds` limits how long updates are accepted, not how long this rumble plays: a start with 2
  // seconds and no update falls silent after 0.25.
  continuous_until_ = engine::Time.UnscaledNow() + seconds;
  engine::Trace("haptic", fmt::format("start {:.2f} {:.2f}", intensity, sharpness));
  Rumble(intensity, sharpness, kSustainSeconds);
}

void HapticsDevice::UpdateContinuous(float intensity, float sharpness) {
  if (engine::Time.UnscaledNow() >= continuous_until_) return;
  engine::Trace("haptic", fmt::format("update {:.2f} {:.2f}", intensity, sharpness));
  Rumble(intensity, sharpness, kSustainSeconds);
}

void HapticsDevice::StopContinuous() {
  // Zero means that nothing was started, so a second stop in a row neither traces nor touches the
  // controller.
  if (std::exchange(continuous_until_, 0) == 0) return;
  engine::Trace("haptic", "stop");
  Rumble(0, 0, 0);
}

void HapticsDevice::Rumble(float intensity, float sharpness, float seconds) {
  if (!controller_) return;
  // A controller has a heavy, dull motor and a light, sharp one.
  const auto motor = [](float level) { return static_cast<Uint16>(engine::Clamp01(level) * UINT16_MAX); };
  // Sharpness divides the intensity between the motors: 0.9 at sharpness 0.3 gives 0.63 to the
  // heavy one and 0.27 to the light one. A new rumble replaces the one playing, so zeros stop it.
  SDL_JoystickRumble(controller_->joystick, motor(intensity * (1 - sharpness)), motor(intensity * sharpness),
                     static_cast<Uint32>(seconds * 1000));
}

}  // namespace services
