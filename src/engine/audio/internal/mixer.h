#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

/// An open output with the clips that were sent to it. At most one exists at a time.
class Mixer {
 public:
  /// Both give null when the output cannot be opened.
  static std::shared_ptr<Mixer> OpenDevice();
  static std::shared_ptr<Mixer> OpenLoopback(int sample_rate);

  /// Takes over the library's current context and its device.
  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  void SetGain(float gain);
  /// The output's copy of a clip, made on first use.
  unsigned BufferOf(const AudioClipPtr& clip);
  /// Fades a source out and deletes it later; cutting it off would click.
  void Retire(unsigned source);
  /// Mixes the next samples of a loopback output, in one channel.
  std::vector<float> Render(int samples);

 private:
  std::deque<unsigned> retired_;
  std::map<AudioClipPtr, unsigned> buffers_;
};

/// One clip sounding on a mixer; destroying it silences it.
class Voice {
 public:
  Voice(std::shared_ptr<Mixer> mixer, const AudioClipPtr& clip);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  /// The volume is limited to 0..1 here.
  void Set(float volume, float pitch, bool loop);
  void Play();
  void Pause();

 private:
  std::shared_ptr<Mixer> mixer_;
  /// 0 when the mixer had no source left.
  unsigned source_ = 0;
};

/// The run's output; null while the game plays silently.
std::shared_ptr<Mixer> CurrentMixer();

}  // namespace engine::audio
