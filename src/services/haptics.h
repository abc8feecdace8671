#pragma once

#include <memory>

#include "engine/core/run_global.h"

namespace services {

enum class Feedback { Light, Soft, Medium, Heavy, Success };

/// Vibration: traced, and played as rumble when there is a game controller. Intensity and sharpness run from 0 to 1.
class HapticsDevice {
 public:
  /// Looks for a controller that can rumble.
  void OpenDevice();
  /// While inactive it plays nothing.
  void SetActive(bool active);

  void Impact(Feedback feedback);
  void Transient(float intensity, float sharpness);

  /// There is one continuous haptic; starting it replaces the last.
  void StartContinuous(float intensity, float sharpness, float seconds);
  void UpdateContinuous(float intensity, float sharpness);
  void StopContinuous();

 private:
  struct Controller;

  void Rumble(float intensity, float sharpness, float seconds);

  std::shared_ptr<Controller> controller_;
  bool active_ = true;
  /// When the continuous haptic runs out, in real seconds since launch.
  double continuous_until_ = 0;
};

inline engine::RunGlobal<HapticsDevice> Haptics;

}  // namespace services
