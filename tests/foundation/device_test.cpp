/*
 * Checks how the device's facts and its measured frame rate become points, how the points choose a
 * tier, and how settings and the player's switch govern shadows, blur and vibration. Launch plays
 * a start-up at a fixed frame length, so the rate to be measured is known. The measured points are
 * stored under kPointsKey and added to those for the facts.
 */
#include "engine/render/light.h"
#include "foundation/blur_controller.h"
#include "foundation/events_manager.h"
#include "foundation/haptics_controller.h"
#include "foundation/performance_optimization.h"
#include "foundation/tool_haptics.h"
#include "services/services.h"
#include "tests/foundation/foundation_test.h"

namespace salon {
namespace {

using enum DevicePerformanceType;

constexpr const char* kPointsKey = "DEVICE_FPS_POINTS_KEY";

class DeviceTest : public FoundationTest {
 protected:
  /// Loads an empty splash scene and an empty gameplay scene, and runs up to the start of the measurement.
  static void Launch(float frameSeconds) {
    RegisterScene("Splash", BuildServices);
    RegisterScene("Gameplay", [](Ref<Node>) {});
    LaunchFirstScene();
    LoadSceneAdditive(1);
    while (Time.UnscaledNow() < 0.7) RunFrame(frameSeconds);
  }

  static DevicePerformanceType Tier() { return PerformanceOptimization::Instance()->CurrentSettings().DeviceType; }

  TraceRecorder haptics{"haptic"};
};

TEST_F(DeviceTest, EachFactIsWorthItsPoints) {
  // The default facts are worth 11 points, and a weaker one costs one or two: 2499 MB of system
  // memory gives 9, 3499 gives 10 and 3500 the full 11.
  const std::pair<services::DeviceFacts, int> cases[] = {
      {{}, 11},
      {{.graphics_version = "OpenGL ES 3.0 V@415"}, 10},
      {{.graphics_version = "OpenGL ES 2.0 build"}, 9},
      {{.graphics_version = "Vk [ 3.2 ]"}, 11},
      {{.graphics_version = "?"}, 9},
      {{.graphics_memory_mb = 768}, 10},
      {{.multithreaded_rendering = false}, 10},
      {{.shader_level = 39}, 9},
      {{.operating_system = "OS 8 / API-26 (x)"}, 10},
      {{.operating_system = "OS 8 / API-27"}, 11},
      {{.operating_system = "Linux"}, 9},
      {{.system_memory_mb = 2499}, 9},
      {{.system_memory_mb = 3499}, 10},
      {{.system_memory_mb = 3500}, 11},
  };
  int number = 0;
  for (const auto& [device, points] : cases) {
    SCOPED_TRACE(++number);
    services::Start({.device = device});
    for (const auto& [score, tier] : {std::pair{8, VeryLowEnd}, {9, LowEnd}, {12, LowEnd}, {13, Medium}}) {
      // Stores the difference, so the sum with the fact points is exactly the wanted score: 11
      // points and a stored -3 make 8. Points wrong by one would cross an edge at 8/9 or 12/13.
      Settings.SetInt(kPointsKey, score - points);
      EXPECT_EQ(PerformanceOptimization::FindDevicePerformanceType(), tier) << "at a score of " << score;
    }
  }
}

TEST_F(DeviceTest, TheFirstLaunchMeasuresAtLeast200FramesAndIgnoresInstantOnes) {
  Launch(1.0f / 30);
  EXPECT_EQ(Tier(), LowEnd);
  RunFrames(100);
  // A frame of zero length has no finite rate, so it must stay out of the measurement.
  RunFrame(0);
  // The stop request waits for 200 frames: 100 and 80 are too few, 30 more suffice. The stored 2
  // lifts 11 to 13, which is Medium.
  PerformanceOptimizationEvents.OnStopFpsEvaluation.Raise();
  RunFrames(80);
  EXPECT_FALSE(Settings.Has(kPointsKey));
  RunFrames(30);
  EXPECT_EQ(Settings.GetInt(kPointsKey), 2);
  EXPECT_EQ(Tier(), Medium);
}

TEST_F(DeviceTest, TheMeasurementWaitsForTheFirstLevel) {
  constexpr float kSlowFrame = 1 / 24.9f;
  Launch(kSlowFrame);
  // So many frames would suffice, but nothing is stored before the stop event. The default of -1
  // below tells a stored 0 from a missing key.
  for (int i = 0; i < 300; ++i) RunFrame(kSlowFrame);
  EXPECT_FALSE(Settings.Has(kPointsKey));
  PerformanceOptimizationEvents.OnStopFpsEvaluation.Raise();
  RunFrame(kSlowFrame);
  EXPECT_EQ(Settings.GetInt(kPointsKey, -1), 0);
  EXPECT_EQ(Tier(), LowEnd);
}

TEST_F(DeviceTest, AWeakDeviceHasNoShadowsAndNoVibration) {
  services::Start({.device = {.graphics_memory_mb = 256, .system_memory_mb = 512}});
  HapticsController.Initialize();
  HapticsController.HeavyHapticImpact();
  New<BaseHapticsController>()->PlayHaptic();
  EXPECT_THAT(haptics.Take(), IsEmpty());
  EXPECT_FALSE(ShadowsEnabled());
}

TEST_F(DeviceTest, BackdropsAreFlatUntilATierAllowsBlur) {
  const auto blur = Build<BlurController>([](BlurController& made) {
    for (Ref<Node>* backdrop : {&made.waitingAreaBlur, &made.toolBlur, &made.toolNoBlurBg}) {
      *backdrop = Node::Create("Backdrop")->Hidden();
    }
  });
  const auto shown = [blur] {
    return std::array{blur->waitingAreaBlur->ActiveSelf(), blur->toolBlur->ActiveSelf(),
                      blur->toolNoBlurBg->ActiveSelf()};
  };
  EventsManager.DoFireUpdateWaitingAreaBlurStateEvent(true);
  EventsManager.DoFireUpdateToolBlurStateEvent(true);
  EXPECT_THAT(shown(), ElementsAre(false, false, true));
  PerformanceOptimizationEvents.OnApplySettings.Raise({.IsBlurSupported = true});
  // The waiting-area event is not fired again, yet its blur is shown once the settings allow it.
  EventsManager.DoFireUpdateToolBlurStateEvent(true);
  EXPECT_THAT(shown(), ElementsAre(true, true, false));
  // A disabled controller ignores the event, so the backdrops stay as they were.
  blur->SetEnabled(false);
  EventsManager.DoFireUpdateToolBlurStateEvent(false);
  EXPECT_THAT(shown(), ElementsAre(true, true, false));
}

TEST_F(DeviceTest, ImpactsObeyThePlayersSwitch) {
  HapticsController.Initialize();
  HapticsController.LowHapticImpact();
  New<BaseHapticsController>()->PlayTransientImpact(1, 1);
  EXPECT_THAT(haptics.Take(), ElementsAre("light"));
  HapticsController.SetHapticsState(false);
  // Initializing again must not turn vibration back on.
  HapticsController.Initialize();
  HapticsController.LowHapticImpact();
  New<BaseHapticsController>()->PlayHaptic();
  EXPECT_THAT(haptics.Take(), IsEmpty());
}

TEST_F(DeviceTest, ToolHapticsFollowTheTimeOrTheFinger) {
  HapticsController.Initialize();
  const auto buffer = New<NailBuffHapticsController>();
  buffer->Initialize(0.2f, 0.5f, 1, 0, 0.15f, 0.25f);
  // The first value starts at 0.2 and grows by 1 per second up to 0.5; the second grows by 0.25
  // per second. The prefixes below cover 0.025 and 0.075, whose last printed digit depends on
  // rounding. The second stop adds no entry.
  for (int i = 0; i < 5; ++i) {
    RunFrame(0.1f);
    buffer->PlayHaptic();
  }
  buffer->StopHaptic();
  buffer->StopHaptic();
  EXPECT_THAT(haptics.Take(), ElementsAre("start 0.20 0.00", testing::StartsWith("update 0.30"), "update 0.40 0.05",
                                          testing::StartsWith("update 0.50"), "update 0.50 0.10", "stop"));

  const auto wax = New<WaxHapticsController>();
  wax->Initialize(0.002f, 0.5f, 1, 0, 0.15f, 0.5f);
  for (const float movement : {0.0f, 50.0f, 900.0f}) wax->PlayHaptic(movement);
  const auto tweezer = New<HairTweezerHaptics>();
  tweezer->Initialize(0.3f, 0.7f, 1, 0, 0.2f, 0.5f);
  // A pull of 0.5 lies halfway from 0.3 to 0.7 and from 0 to 0.2, hence 0.50 and 0.10.
  for (const float pull : {0.0f, 0.5f}) tweezer->PlayHaptic(pull);
  EXPECT_THAT(haptics.Take(), ElementsAre("start 0.00 0.00", "update 0.20 0.00", "update 0.50 0.00", "start 0.30 0.00",
                                          "update 0.50 0.10"));
}

}  // namespace
}  // namespace salon
