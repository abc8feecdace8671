/*
 * Plays clips through OpenAL, on a sound device or into memory. The open context and device are
 * not stored: they are found again through the library's current context. Each voice owns a source
 * and shares the mixer, so the mixer outlives its voices; a dying voice hands its source back to
 * be deleted later.
 */
#include "engine/audio/internal/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace engine::audio {
namespace {

std::shared_ptr<Mixer> Start(ALCdevice* device, const ALCint* attributes) {
  if (device == nullptr) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (context == nullptr) {
    // No `Mixer` will exist to close the device, so it is closed here.
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::make_shared<Mixer>();
}

}  // namespace

std::shared_ptr<Mixer> Mixer::OpenDevice() {
  // Nothing here has a place in space, and the headphone filter would only colour it.
  constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  return Start(alcOpenDevice(nullptr), kAttributes);
}

std::shared_ptr<Mixer> Mixer::OpenLoopback(int sample_rate) {
  const ALCint attributes[] = {
      ALC_FREQUENCY, sample_rate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
  return Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

Mixer::~Mixer() {
  // Sources go before buffers, because OpenAL will not delete a buffer that a source still uses.
  for (const unsigned source : retired_) alDeleteSources(1, &source);
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  ALCcontext* context = alcGetCurrentContext();
  // The device is looked up while the context still exists, as it can be closed only after the
  // context is destroyed.
  ALCdevice* device = alcGetContextsDevice(context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void Mixer::SetGain(float gain) { alListenerf(AL_GAIN, gain); }

unsigned Mixer::BufferOf(const AudioClipPtr& clip) {
  const auto [entry, is_new] = buffers_.try_emplace(clip, 0);
  if (is_new) {
    // The clip is read only when its key is new; later voices share the buffer.
    const std::vector<std::int16_t> samples = clip->ReadSamples();
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
  }
  return entry->second;
}

void Mixer::Retire(unsigned source) {
  constexpr std::size_t kMostFading = 8;
  // The source plays on at zero gain, unlooped so that it can reach its end.
  alSourcef(source, AL_GAIN, 0);
  alSourcei(source, AL_LOOPING, AL_FALSE);
  retired_.push_back(source);
  // The ninth source to arrive pushes out the oldest, which bounds how many are held.
  if (retired_.size() <= kMostFading) return;
  alDeleteSources(1, &retired_.front());
  retired_.pop_front();
}

std::vector<float> Mixer::Render(int samples) {
  std::vector<float> output(static_cast<std::size_t>(samples));
  alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), output.data(), samples);
  return output;
}

Voice::Voice(std::shared_ptr<Mixer> mixer, const AudioClipPtr& clip) : mixer_(std::move(mixer)) {
  const unsigned buffer = mixer_->BufferOf(clip);
  alGenSources(1, &source_);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
}

Voice::~Voice() {
  if (source_ != 0) mixer_->Retire(source_);
}

void Voice::Set(float volume, float pitch, bool loop) {
  alSourcef(source_, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
  alSourcef(source_, AL_PITCH, pitch);
  alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::Play() { alSourcePlay(source_); }
void Voice::Pause() { alSourcePause(source_); }

}  // namespace engine::audio
