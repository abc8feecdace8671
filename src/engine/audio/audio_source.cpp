/*
 * Keeps a clip's playing time on the engine's clock and mirrors the settings to a voice when there
 * is an output. `Play` sets up the playback, each late update advances it, and `Stop` replaces it
 * whole. Without a mixer the timing runs on with no voice.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/internal/mixer.h"
#include "engine/time/clock.h"

namespace engine {

void AudioSource::Play() {
  if (!playback_.paused || playback_.clip != clip) {
    Stop();
    if (!clip) return;
    playback_.clip = clip;
    if (auto mixer = audio::CurrentMixer()) playback_.voice = std::make_shared<audio::Voice>(std::move(mixer), clip);
  }
  playback_.paused = false;
  if (!playback_.voice) return;
  playback_.voice->Set(volume, pitch, loop);
  playback_.voice->Play();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  playback_.paused = true;
  if (playback_.voice) playback_.voice->Pause();
}

void AudioSource::Stop() { playback_ = Playback{}; }

void AudioSource::OnLateUpdate() {
  if (!IsPlaying()) return;
  if (playback_.voice) playback_.voice->Set(volume, pitch, loop);
  playback_.seconds += Time.MeasuredDelta() * pitch;
  if (playback_.seconds < playback_.clip->Length()) return;
  if (loop) {
    // At 2.5 seconds in a 2-second clip this leaves 0.5, so the overshoot is kept.
    playback_.seconds = std::fmod(playback_.seconds, playback_.clip->Length());
  } else {
    // The device runs a little behind the frames, so the voice is left to finish by itself.
    playback_.clip = nullptr;
  }
}

}  // namespace engine
