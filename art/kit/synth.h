#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

/// Sound synthesis: sources, envelopes, filters and the finishing of a clip. Times are in seconds.
namespace art::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr float kSampleSeconds = 1.0f / kSampleRate;

/// A value that changes over a sound's time: a pitch, a cut-off or an envelope.
class Curve {
 public:
  Curve(float constant);
  /// Straight lines through (time, value) points; level before the first and after the last.
  Curve(std::initializer_list<std::pair<float, float>> points);
  explicit Curve(std::function<float(float)> function) : function_(std::move(function)) {}

  float operator()(float time) const { return function_(time); }

 private:
  std::function<float(float)> function_;
};

/// Rises to 1 in `attack`, then falls to a third of its value every `decay`.
Curve Strike(float attack, float decay);
/// Slides from one value towards another, a third of the way remaining after every `decay`.
Curve Glide(float from, float to, float decay);
/// Swings by `depth` around `centre`, `hertz` times a second.
Curve Wobble(float centre, float depth, float hertz);

/// One channel of samples; full scale is 1.
struct Sound {
  std::vector<float> samples;

  float Seconds() const { return static_cast<float>(samples.size()) * kSampleSeconds; }

  /// Adds `other`, starting at `time`; grows as needed.
  Sound& Mix(const Sound& other, float time = 0, float gain = 1);

  Sound Shaped(const Curve& envelope) const;
  /// Brings both ends to silence, so that they cannot click.
  Sound Faded(float in, float out) const;
  Sound LowPass(const Curve& hertz, float resonance = 0.7f) const;
  Sound HighPass(const Curve& hertz, float resonance = 0.7f) const;
  /// The band's centre passes at full level; a higher `resonance` makes it narrower.
  Sound BandPass(const Curve& hertz, float resonance) const;
  /// The sound in a room whose echo lasts `tail`. Different `seat`s give the two channels of a wide sound.
  Sound Reverberated(float wet, float tail, int seat = 0) const;

  /// A loop of `seconds`: whatever rings on past its end is heard at its start. For notes and drops.
  Sound Wrapped(float seconds) const;
  /// A loop shorter by `overlap`, whose end melts into its start. For noise.
  Sound Crossfaded(float overlap) const;

  /// The root mean square of the loudest tenth of a second, which is close to what the ear judges.
  float Loudness() const;
  float Peak() const;
  /// Scaled so that its loudness is `decibels` relative to full scale, or as near as it gets without clipping.
  Sound AtLoudness(float decibels) const;
};

/// The frequency of a key; 69 is the A of 440 Hz.
float Hertz(float key);

/// A periodic tone with the given strengths of its first, second, ... harmonic.
Sound Tone(float seconds, const Curve& hertz, std::initializer_list<float> harmonics = {1});
/// White noise; the same seed gives the same samples on every machine.
Sound Noise(float seconds, std::uint32_t seed);
/// Sparse clicks, about `perSecond` of them, the raw stuff of crackling, tearing and rustling.
Sound Crackle(float seconds, const Curve& perSecond, std::uint32_t seed);

/// A repeatable source of chance for recipes.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Between(float low, float high);

 private:
  std::uint32_t state_;
};

}  // namespace art::synth
