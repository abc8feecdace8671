#pragma once

#include <memory>

#include "foundation/performance_settings.h"
#include "foundation/singleton.h"

namespace salon {

/// The settings of the four tiers.
struct PerformanceTiers {
  static constexpr const char* kPath = "Prefabs/PerformanceOptimization";

  PerformanceSettings VeryLowSettings;
  PerformanceSettings LowSettings;
  PerformanceSettings MediumSettings;
  PerformanceSettings HighSettings;
};

/// Chooses the device's tier from its facts and from the frame rate of the first launch. Lasts for the whole run.
class PerformanceOptimization : public Singleton<PerformanceOptimization> {
 public:
  const PerformanceSettings& CurrentSettings() const { return m_CurrentSettings; }

  /// Scores the device. A first launch, which has no frame-rate points yet, gets `LowEnd` at best.
  static DevicePerformanceType FindDevicePerformanceType();
  void SetConfigurations(DevicePerformanceType type);
  void ApplyPerformanceSettings() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnSingletonInitialized() override;

 private:
  void ChooseTier();
  Routine ApplyToLoadedScene(int sceneIndex);
  Routine CalculateAverageFPS();

  PerformanceSettings m_CurrentSettings;
  RoutineHandle m_Measurement;
  /// The measurement goes on until the player has entered a level.
  bool _waitForCallback = true;
};

}  // namespace salon
