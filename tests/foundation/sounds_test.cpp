/*
 * Drives the sound controller through its static methods and checks which clips start, on which
 * source and how loud. Playing() searches the sources below the controller, while a recorder
 * collects the names of started clips. The last part reads the real clips' samples and measures
 * them at the volumes at which the game plays them, so a new clip or a changed level is tested
 * without listening.
 */
#include "content/foundation/sound_clips.h"
#include "engine/audio/audio_source.h"
#include "foundation/sound_levels.h"
#include "foundation/sounds_controller.h"
#include "tests/foundation/foundation_test.h"

namespace salon {
namespace {

class SoundsTest : public FoundationTest {
 protected:
  /// The source that is playing the clip of that name, if any.
  Ref<AudioSource> Playing(const std::string& name) const {
    for (const Ref<AudioSource>& source : controller->Owner()->GetAllInChildren<AudioSource>()) {
      if (source->IsPlaying() && source->clip->Name() == name) return source;
    }
    return {};
  }

  Ref<SoundsController> controller = New<SoundsController>();
  // Declared after the controller, so the music that the controller starts is already playing when
  // recording begins.
  TraceRecorder sounds{"sound"};
};

TEST_F(SoundsTest, TheSwitchesAreStoredAndSilenceEverything) {
  EXPECT_TRUE(Playing("BackgroundMusic"));
  SoundsController::SetSoundEffectsState(false);
  // The fallback of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(Settings.GetInt("PREFS_SOUND_EFFECT_KEY", -1), 0);
  EXPECT_EQ(Settings.GetInt("PREFS_BACKGROUND_MUSIC_KEY", -1), 1);
  // From here to the last peel call, each way to start an effect must stay silent, including a
  // pause and an end for a peel that never sounded.
  SoundsController::PlaySound(SoundType::Kaching);
  SoundsController::PlayMultiSound(SoundType::CoinCollect);
  SoundsController::PlayHappySound(true);
  SoundsController::StartToolSound(ToolType::Tool0_Trimmer);
  SoundsController::OnMaskPeelOffStart();
  SoundsController::OnMaskPeelOffPause();
  SoundsController::MaskPeelOffCompleted();
  EXPECT_THAT(sounds.Take(), IsEmpty());

  SoundsController::SetBackgroundMusicState(false);
  EXPECT_FALSE(Playing("BackgroundMusic"));
  // A new controller has to take the switch from the stored settings and not start the music.
  controller = New<SoundsController>();
  EXPECT_FALSE(Playing("BackgroundMusic"));
}

TEST_F(SoundsTest, VoicesTakeTurnsOnOneSource) {
  for (int i = 0; i < 4; ++i) SoundsController::PlayAngrySound(true);
  // Three takes are played in turn, so the fourth call is back at the first.
  EXPECT_THAT(sounds.Take(), ElementsAre("Angry1", "Angry2", "Angry3", "Angry1"));
  EXPECT_FALSE(Playing("Angry3"));
  EXPECT_FLOAT_EQ(Playing("Angry1")->volume, 0.104f);
}

TEST_F(SoundsTest, SourcesAreReusedOnceTheirClipHasEnded) {
  const auto sources = [this] { return controller->Owner()->ChildCount(); };
  SoundsController::PlaySound(SoundType::ButtonClick);
  RunFor(0.5f);
  SoundsController::PlaySound(SoundType::ButtonClick);
  // The first click still sounds after 0.5 seconds, so the second one needs a source of its own.
  EXPECT_EQ(sources(), 3);
  RunFor(0.2f);
  SoundsController::PlaySound(SoundType::ButtonClick);
  // At 0.7 seconds the first click has ended and its source serves the third, although the second
  // still plays.
  EXPECT_EQ(sources(), 3);
}

TEST_F(SoundsTest, AToolLoopFadesBackFromItsActionVolume) {
  SoundsController::StartToolSound(ToolType::Tool19_LegWaxing);
  SoundsController::StartToolSound(ToolType::Tool21_NailCutter);
  SoundsController::PlayToolActionSound(ToolType::Tool19_LegWaxing);
  EXPECT_FLOAT_EQ(Playing("Wax")->volume, 0.5f);
  RunFor(0.5f);
  // The volume climbs from 0.5 by about 1 per second, which gives 1 after half a second and ends
  // at 1.5.
  EXPECT_NEAR(Playing("Wax")->volume, 1, 0.05f);
  RunFor(5);
  EXPECT_FLOAT_EQ(Playing("Wax")->volume, 1.5f);
  EXPECT_FALSE(Playing("Snip"));
  SoundsController::StopToolSound(ToolType::Tool19_LegWaxing);
  EXPECT_FALSE(Playing("Wax"));
}

TEST_F(SoundsTest, ThePeelLoopsAndPauses) {
  SoundsController::OnMaskPeelOffStart();
  RunFor(5);
  const Ref<AudioSource> peel = Playing("MaskPeelOff");
  SoundsController::OnMaskPeelOffPause();
  EXPECT_FALSE(peel->IsPlaying());
  SoundsController::OnMaskPeelOffStart();
  // The same source is asked again, so resuming must not move the peel to another one.
  EXPECT_TRUE(peel->IsPlaying());
  SoundsController::MaskPeelOffCompleted();
  EXPECT_FALSE(peel->IsPlaying());
}

TEST_F(SoundsTest, ANewMusicFadeReplacesTheOldOne) {
  SoundsController::OnGameStart();
  RunFor(0.3f);
  SoundsController::OnGameplayStart();
  RunFor(0.5f);
  EXPECT_LT(Playing("BackgroundMusic")->volume, 1);
  RunFor(0.5f);
  // One second after the second fade began its target is reached; the first fade, had it gone on,
  // would still be writing the same volume.
  EXPECT_FLOAT_EQ(Playing("BackgroundMusic")->volume, 0.625f);
}

TEST_F(SoundsTest, AKindWithoutAClipIsLoggedAndSkipped) {
  TraceRecorder log("log");
  SoundsController::PlaySound(SoundType::ToolChange);
  SoundsController::StartToolSound(ToolType::Tool7_LipStick);
  SoundsController::PlayToolActionSound(ToolType::Tool7_LipStick);
  SoundsController::StopToolSound(ToolType::Tool7_LipStick);
  // Four calls leave two messages, so a missing clip is not reported at each step of using a tool.
  EXPECT_THAT(log.Take(), testing::AllOf(testing::SizeIs(2), testing::Each(testing::HasSubstr("AudioClip is null"))));
  EXPECT_THAT(sounds.Take(), IsEmpty());
}

/// Checks a clip as the player gets it: at its kind's volume, through the master gain.
void ExpectWellMixed(const AudioClipPtr& clip, float volume, float masterGain, bool loops) {
  ASSERT_NE(clip, nullptr);
  SCOPED_TRACE(clip->Name());
  const std::vector<std::int16_t> samples = clip->ReadSamples();
  const auto channels = static_cast<std::size_t>(clip->Channels());
  // A tenth of a second counted over all channels: two channels at 44100 give 8820 samples.
  const std::size_t window = channels * clip->SampleRate() / 10;
  const auto square = [](double value) { return value * value; };
  int peak = 0;
  double energy = 0;
  double mostEnergy = 0;
  double stepEnergy = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    peak = std::max(peak, std::abs(samples[i]));
    // Adds the newest square and takes away the one that leaves the window. The squares are whole
    // numbers small enough for a double to hold exactly, so the running sum does not drift.
    energy += square(samples[i]) - (i >= window ? square(samples[i - window]) : 0);
    mostEnergy = std::max(mostEnergy, energy);
    // Samples of the channels alternate, so the previous one of the same channel lies that many
    // places back.
    if (i >= channels) stepEnergy += square(samples[i] - samples[i - channels]);
  }
  // A volume above 1 counts as 1 here, so a level of 1.5 is measured like full volume.
  const double gain = std::min(volume, 1.0f) * masterGain / INT16_MAX;
  // The root of the mean square in the loudest window. The limits of -40 and -15 dB below stand
  // for about 0.01 and 0.18 of full scale.
  const double decibels = 20 * std::log10(gain * std::sqrt(mostEnergy / window));
  SCOPED_TRACE(fmt::format("at volume {}: peak {:.2f} of full scale, loudest tenth of a second {:.1f} dB", volume,
                           peak * gain, decibels));
  EXPECT_LT(peak, INT16_MAX) << "the file clips";
  EXPECT_LT(peak * gain, 0.9) << "the output clips";
  EXPECT_GT(decibels, -40) << "too faint to hear";
  EXPECT_LT(decibels, -15) << "it would drown the others";

  const int first = samples.front();
  // The last sample of the first channel, to match the first sample of the clip.
  const int last = samples[samples.size() - channels];
  if (loops) {
    const double usualStep = std::sqrt(stepEnergy / static_cast<double>(samples.size()));
    // A loop jumps from its last sample to its first, so that step may not stand out from the
    // steps within the clip.
    EXPECT_LE(std::abs(first - last), 3 * usualStep)
        << "a step at the seam of " << std::abs(first - last) << ", where a usual step is " << usualStep;
  } else {
    // A clip that plays once must begin and end near silence: with a peak of 20000 both ends stay
    // below 200.
    EXPECT_LT(std::max(std::abs(first), std::abs(last)), peak / 100) << "it starts or ends with a click";
  }
}

TEST_F(SoundsTest, EveryClipSuitsItsGain) {
  const auto data = MakeSoundsData();
  const SoundLevels levels;
  for (const auto& [kind, clip] : data->m_SoundEffectArray) {
    const bool isMusic = kind == SoundType::BackgroundMusic;
    ExpectWellMixed(clip, isMusic ? SoundLevels::kMenuMusic : levels.GetSoundEffectVolume(kind), data->m_MasterGain,
                    isMusic || kind == SoundType::MaskPeelOff);
  }
  for (const auto& [kind, takes] : data->m_MultiSoundEffectArray) {
    const float volume =
        kind == SoundType::CoinCollect ? levels.GetSoundEffectVolume(kind) : levels.GetExpressionSoundVolume(kind);
    for (const AudioClipPtr& clip : takes) ExpectWellMixed(clip, volume, data->m_MasterGain, false);
  }
  for (const auto& [tool, clips] : data->m_ToolSoundEffects) {
    // The volume moves between these two after an action, so the clip has to suit both ends.
    for (const float volume : {levels.GetToolSoundEffectMinVolume(tool), levels.GetToolSoundEffectVolume(tool)}) {
      ExpectWellMixed(clips.at(0), volume, data->m_MasterGain, tool != ToolType::Tool21_NailCutter);
    }
  }
}

}  // namespace
}  // namespace salon
