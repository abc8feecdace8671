#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {
namespace audio {
class Voice;
}

/// Plays one clip at a time, on real time. It stops when it is disabled; a clone starts out stopped.
class AudioSource : public Component {
 public:
  /// Read by `Play`.
  AudioClipPtr clip;
  /// These three may change while it plays. The volume is kept as written and limited to 0..1 on output.
  float volume = 1;
  float pitch = 1;
  bool loop = false;

  /// Resumes after a pause, unless the clip has been changed; otherwise starts from the beginning.
  void Play();
  void Pause();
  void Stop();
  /// Follows the engine's clock, so the answer is the same with and without a sound device.
  bool IsPlaying() const { return playback_.clip != nullptr && !playback_.paused; }

  void OnLateUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  struct Playback {
    Playback() = default;
    Playback(const Playback&) {}
    Playback& operator=(Playback&&) = default;

    AudioClipPtr clip;
    float seconds = 0;
    bool paused = false;
    std::shared_ptr<audio::Voice> voice;
  };

  Playback playback_;
};

}  // namespace engine
