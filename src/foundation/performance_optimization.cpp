/*
 * Scores the device, copies the matching tier's settings and announces them by events. This
 * happens once when the singleton is initialized, and the settings are applied again after each
 * scene load. If no frame-rate points are stored, the gameplay scene also starts a measurement in
 * the background. Its result is saved, adds to the score, and has the tier chosen again at once.
 */
#include "foundation/performance_optimization.h"

#include <charconv>

#include "core/scene_indexes.h"
#include "engine/assets/resources.h"
#include "engine/render/drawing.h"
#include "engine/render/light.h"
#include "engine/storage/storage.h"
#include "foundation/text_utils.h"
#include "services/services.h"

namespace salon {
namespace {

constexpr const char* kFpsPointsKey = "DEVICE_FPS_POINTS_KEY";

/// The number that the text begins with; 0 when there is none.
template <class Number>
Number LeadingNumber(std::string_view text) {
  Number number = 0;
  // On failure from_chars leaves the number untouched, so the zero above is the answer for text
  // that starts with a space or a letter.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

/// Understands "OpenGL ES 3.2 ...", "Name [ 3.2 ]" and a bare number.
float GraphicsVersion(std::string_view text) {
  constexpr std::size_t kPrefixLength = 14;
  // In "OpenGL ES 3.2 ..." the first 14 characters end just after the version, so the third word
  // is "3.2".
  const std::vector<std::string_view> words = Utils::Split(text.substr(0, kPrefixLength), ' ');
  if (text.size() >= kPrefixLength && words.size() >= 3) return LeadingNumber<float>(words[2]);
  const std::vector<std::string_view> pieces = Utils::Split(text, '[');
  // "Name [ 3.2 ]" splits into "Name " and " 3.2 ]"; dropping the first and last characters leaves
  // "3.2 ". The check for two characters keeps the length from wrapping below zero.
  if (pieces.size() >= 2 && pieces[1].size() >= 2)
    return LeadingNumber<float>(pieces[1].substr(1, pieces[1].size() - 2));
  return LeadingNumber<float>(text);
}

// Reads at most two characters after the marker: "API-29" gives 29. Text without the marker gives
// 0, which earns no points.
int ApiLevel(std::string_view operatingSystem) {
  constexpr std::string_view kMarker = "API-";
  const std::size_t marker = operatingSystem.find(kMarker);
  if (marker == std::string_view::npos) return 0;
  return std::abs(LeadingNumber<int>(operatingSystem.substr(marker + kMarker.size(), 2)));
}

// Both bounds are inclusive: with 2500 and 3500, a value of 2499 earns 0, 2500 earns 1 and 3500
// earns 2.
template <class Number>
int Points(Number value, Number forOne, Number forTwo) {
  return value >= forTwo ? 2 : value >= forOne ? 1 : 0;
}

}  // namespace

// The device facts add up to at most 11, which is short of the 13 for Medium, so the saved frame
// rate decides whether that is reached. Facts worth 8 become 13 with the full 5 frame-rate points.
// High is not among the results.
DevicePerformanceType PerformanceOptimization::FindDevicePerformanceType() {
  constexpr int kLowEndScore = 9;
  constexpr int kMediumScore = 13;
  const services::DeviceFacts& device = services::Device();
  const std::pair<const char*, int> parts[] = {
      {"Graphics API version", Points(GraphicsVersion(device.graphics_version), 3.0f, 3.2f)},
      {"Graphics memory", Points(device.graphics_memory_mb, 768, 1536)},
      {"Multi-threaded rendering", device.multithreaded_rendering ? 1 : 0},
      {"Shader level", Points(device.shader_level, 40, 50)},
      {"API level", Points(ApiLevel(device.operating_system), 25, 27)},
      {"System memory", Points(device.system_memory_mb, 2500, 3500)},
      {"Frame rate", Settings.GetInt(kFpsPointsKey)},
  };
  std::int64_t score = 0;
  // The log shows the running total after each part, not the part's own points.
  for (const auto& [name, points] : parts) LogInfo("{}: {}", name, score += points);

  const auto [type, name] = score >= kMediumScore   ? std::pair{DevicePerformanceType::Medium, "Medium"}
                            : score >= kLowEndScore ? std::pair{DevicePerformanceType::LowEnd, "LowEnd"}
                                                    : std::pair{DevicePerformanceType::VeryLowEnd, "VeryLowEnd"};
  LogInfo("Selected type = {}", name);
  return type;
}

// Stores and announces a tier without applying it; ApplyPerformanceSettings must follow. A type
// without a branch of its own, such as Unknown, gets the medium settings. If the tiers are
// missing, the throw comes before the current settings change.
void PerformanceOptimization::SetConfigurations(DevicePerformanceType type) {
  const std::shared_ptr<const PerformanceTiers> tiers = Load<PerformanceTiers>(PerformanceTiers::kPath);
  if (!tiers) throw Fault("the device tiers have not been provided");
  m_CurrentSettings = type == DevicePerformanceType::VeryLowEnd ? tiers->VeryLowSettings
                      : type == DevicePerformanceType::LowEnd   ? tiers->LowSettings
                      : type == DevicePerformanceType::High     ? tiers->HighSettings
                                                                : tiers->MediumSettings;
  PerformanceOptimizationEvents.OnSettingsUpdated.Raise(m_CurrentSettings);
}

void PerformanceOptimization::ApplyPerformanceSettings() const {
  SetShadowsEnabled(m_CurrentSettings.LightShadows);
  SetQualityLevel(m_CurrentSettings.QualityLevel);
  PerformanceOptimizationEvents.OnApplySettings.Raise(m_CurrentSettings);
}

void PerformanceOptimization::OnSingletonInitialized() {
  KeepAcrossLoads(Owner());
  ChooseTier();
}

void PerformanceOptimization::OnEnable() {
  SceneEvents.OnLoaded.Add(this, [this](int sceneIndex) { Start(ApplyToLoadedScene(sceneIndex)); });
  // The flag is not set again, so if the event comes before a measurement starts, that measurement
  // ends as soon as it has enough frames.
  PerformanceOptimizationEvents.OnStopFpsEvaluation.Add(this, [this] { _waitForCallback = false; });
}

void PerformanceOptimization::OnDisable() {
  SceneEvents.OnLoaded.RemoveAll(this);
  PerformanceOptimizationEvents.OnStopFpsEvaluation.RemoveAll(this);
}

void PerformanceOptimization::ChooseTier() {
  SetConfigurations(FindDevicePerformanceType());
  ApplyPerformanceSettings();
}

Routine PerformanceOptimization::ApplyToLoadedScene(int sceneIndex) {
  constexpr float kSettleSeconds = 0.5f;
  co_await NextFrame();
  ApplyPerformanceSettings();
  co_await RealSeconds(kSettleSeconds);
  // A stored key, even with 0 points, means the measurement has been done. The running check keeps
  // a reload of the scene from starting a second one beside the first.
  if (sceneIndex == kGameplaySceneIndex && !Settings.Has(kFpsPointsKey) && !m_Measurement.IsRunning()) {
    m_Measurement = Start(CalculateAverageFPS());
  }
}

Routine PerformanceOptimization::CalculateAverageFPS() {
  constexpr int kFewestFrames = 200;
  LogInfo("-- Start calculating average FPS --");
  float average = 0;
  for (int frame = 0;; ++frame) {
    if (const float seconds = Time.MeasuredDelta(); seconds > 0) {
      // Each frame weighs as much as all those before it: 60 followed by 30 gives 45, and another
      // 30 gives 37.5. Frames without a measured duration are passed over, as they would divide by
      // zero.
      average = average > 0 ? (average + 1 / seconds) / 2 : 1 / seconds;
    }
    // Both conditions must hold, so a player who is slow to enter a level prolongs the
    // measurement, and a quick one still waits for frame 200.
    if (frame >= kFewestFrames && !_waitForCallback) break;
    co_await NextFrame();
  }
  Settings.SetInt(kFpsPointsKey, average < 25 ? 0 : average < 40 ? 2 : 5);
  LogInfo("-- Done calculating average FPS -- {}", average);
  ChooseTier();
}

}  // namespace salon
