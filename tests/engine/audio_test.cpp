/*
 * Writes a generated tone to a temporary folder, opens it as a clip and plays it through one
 * source. The first test renders the output through the loopback and measures peak and pitch; the
 * second opens none and checks only the source's playing state against elapsed time. The last
 * feeds damaged copies of the tone to the same loader.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/storage/storage.h"
#include "engine/storage/temporary_folder.h"
#include "engine/time/clock.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr float kToneHertz = 441;
constexpr float kTonePeak = 0.2f;

/// Half a second of a sine.
std::string ToneWav() {
  constexpr int kSamples = kRate / 2;
  std::string bytes;
  const auto put = [&bytes](int value, std::size_t size) { bytes.append(reinterpret_cast<char*>(&value), size); };
  bytes += "RIFF";
  // The size counts what follows it: 36 bytes of header and 44100 of samples.
  put(36 + 2 * kSamples, 4);
  bytes += "WAVEfmt ";
  for (const auto& [value, size] : {std::pair{16, 4}, {1, 2}, {1, 2}, {kRate, 4}, {2 * kRate, 4}, {2, 2}, {16, 2}}) {
    put(value, size);
  }
  bytes += "data";
  put(2 * kSamples, 4);
  for (int i = 0; i < kSamples; ++i)
    put(RoundToInt(INT16_MAX * kTonePeak * std::sin(2 * kPi * kToneHertz * i / kRate)), 2);
  return bytes;
}

class AudioTest : public EngineTest {
 protected:
  struct Heard {
    float peak = 0;
    float hertz = 0;
  };

  AudioTest() { source->clip = Open(ToneWav()); }

  AudioClipPtr Open(const std::string& bytes) {
    const std::filesystem::path file = folder.Path() / fmt::format("clip{}.wav", ++files);
    WriteFileAtomically(file, bytes);
    return AudioClip::Open(file);
  }

  /// Runs a frame, lets changes of gain settle, and listens for a tenth of a second.
  static Heard Listen() {
    RunFrame();
    audio::RenderLoopback(2048);
    const std::vector<float> samples = audio::RenderLoopback(kRate / 10);
    Heard heard;
    for (std::size_t i = 1; i < samples.size(); ++i) {
      heard.peak = std::max(heard.peak, std::abs(samples[i]));
      // Each upward crossing of zero in a tenth of a second stands for 10 Hz, so 441 Hz reads as
      // about 440, within the tests' tolerance of 15.
      if (samples[i - 1] < 0 && samples[i] >= 0) heard.hertz += 10;
    }
    return heard;
  }

  TemporaryFolder folder;
  int files = 0;
  Ref<AudioSource> source = Node::Create("Speaker")->Add<AudioSource>();
};

TEST_F(AudioTest, AClipIsHeardAtItsPitchAndVolume) {
  ASSERT_TRUE(audio::OpenLoopback(kRate));
  EXPECT_EQ(Listen().peak, 0);

  source->loop = true;
  source->Play();
  const Heard full = Listen();
  EXPECT_NEAR(full.hertz, kToneHertz, 15);
  EXPECT_NEAR(full.peak, kTonePeak, 0.03f);

  source->volume = 5;
  EXPECT_NEAR(Listen().peak, full.peak, 0.005f) << "the output limits a volume to 1";
  EXPECT_EQ(source->volume, 5);

  source->volume = 0.125f;
  source->pitch = 2;
  // The volume of 0.125 times this gain of 4 leaves half of the full peak.
  audio::SetMasterGain(4);
  const Heard changed = Listen();
  EXPECT_NEAR(changed.peak, full.peak / 2, 0.005f);
  EXPECT_NEAR(changed.hertz, 2 * kToneHertz, 15);

  source->Pause();
  EXPECT_EQ(Listen().peak, 0);
  source->Play();
  EXPECT_GT(Listen().peak, 0.05f) << "it is past the clip's end, so it must have looped";
  source->Owner()->SetActive(false);
  EXPECT_EQ(Listen().peak, 0);
}

TEST_F(AudioTest, WithoutADevicePlayingFollowsRealTime) {
  Time.SetScale(0);
  source->Play();
  RunFor(0.3f);
  EXPECT_FALSE(Clone(source)->IsPlaying());
  source->Pause();
  RunFor(1);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  RunFor(0.1f);
  EXPECT_TRUE(source->IsPlaying());
  // Played time now adds up to 0.6 seconds of a clip of 0.5, as the paused second does not count;
  // a restart would stand at 0.3.
  RunFor(0.2f);
  EXPECT_FALSE(source->IsPlaying()) << "it resumed, and did not restart";

  source->Play();
  RunFor(0.3f);
  source->Play();
  // Without the restart this would be 0.6 seconds in, past the end.
  RunFor(0.3f);
  EXPECT_TRUE(source->IsPlaying()) << "it restarted";
}

TEST_F(AudioTest, DamagedFilesAreNoClips) {
  EXPECT_FLOAT_EQ(source->clip->Length(), 0.5f);
  const std::string good = ToneWav();
  std::string eight_bits = good;
  // Byte 34 is the low byte of the bits per sample.
  eight_bits[34] = 8;
  // The cut at 1000 bytes leaves the header whole, still declaring 44100 bytes of samples.
  for (const std::string& bytes :
       {std::string(), good.substr(0, 30), good.substr(0, 1000), good.substr(1), eight_bits}) {
    EXPECT_EQ(Open(bytes), nullptr) << bytes.size();
  }
}

}  // namespace
}  // namespace engine
