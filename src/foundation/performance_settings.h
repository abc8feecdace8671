#pragma once

#include "engine/core/event.h"
#include "engine/core/run_global.h"

namespace salon {

enum class DevicePerformanceType { Unknown, VeryLowEnd, LowEnd, Medium, High };

/// What one tier of devices can afford.
struct PerformanceSettings {
  DevicePerformanceType DeviceType = DevicePerformanceType::Unknown;
  bool PostProccesing = false;
  bool FXAAEffect = false;
  bool LightShadows = false;
  int QualityLevel = 0;
  int LevelEndPictureSize = 1024;  ///< Pixels.
  bool IsBlurSupported = false;
  bool IsWindowTransparencySupported = false;
  bool EnableVibrations = false;
};

struct PerformanceEvents {
  /// The player has entered a level, so the first launch's measurement may end.
  engine::Event<> OnStopFpsEvaluation;
  /// A tier has been chosen.
  engine::Event<const PerformanceSettings&> OnSettingsUpdated;
  /// Raised then too, and one frame after every scene load.
  engine::Event<const PerformanceSettings&> OnApplySettings;
};

inline engine::RunGlobal<PerformanceEvents> PerformanceOptimizationEvents;

}  // namespace salon
