/*
 * Makes sounds as plain lists of samples and reshapes them. `Tone`, `Noise` and `Crackle` fill a
 * new `Sound`, reading each `Curve` at the time of every sample. Filters, fades, rooms and loops
 * return changed copies and can be chained, while `Mix` alters the sound it is called on.
 * `AtLoudness` measures the sound as it stands, so it belongs after the steps that change its
 * level.
 */
#include "kit/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace art::synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// 19845 Hz, a little below half the sample rate. At half the rate the tangent in `Filtered` has no
// finite value, and harmonics of `Tone` above it would fold back as false, lower pitches.
constexpr float kHighestHertz = 0.45f * kSampleRate;

std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(std::lround(double{seconds} * kSampleRate)); }
float TimeOf(std::size_t sample) { return static_cast<float>(sample) * kSampleSeconds; }

enum class Band { Low, Middle, High };

/// A state-variable filter, which stays stable however fast its cut-off moves.
Sound Filtered(Sound sound, Band band, const Curve& hertz, float resonance) {
  const float damping = 1 / resonance;
  // The two states are all the filter remembers between samples; the cut-off is worked out afresh
  // for each one.
  float bandState = 0;
  float lowState = 0;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    // The tangent makes up for the bending of frequencies in sampled filters, so the cut-off lands
    // on the pitch asked for.
    const float step = std::tan(kPi * std::min(hertz(TimeOf(i)), kHighestHertz) * kSampleSeconds);
    // `high` depends on `middle` and `low` of the same sample, which depend on it in turn. This is
    // that loop solved in one go, without a delay, and it is what keeps fast sweeps stable.
    const float high = (sound.samples[i] - (damping + step) * bandState - lowState) / (1 + step * (damping + step));
    const float middle = step * high + bandState;
    const float low = step * middle + lowState;
    bandState = middle + step * high;
    lowState = low + step * middle;
    // The raw middle band peaks at `resonance`; multiplying by its inverse brings the centre back
    // to full level.
    sound.samples[i] = band == Band::Low ? low : band == Band::High ? high : middle * damping;
  }
  return sound;
}

/// Adds to `room` the echoes between two walls `delay` samples apart; each bounce is duller than the last.
void AddEchoes(const Sound& source, std::size_t delay, float tail, Sound& room) {
  constexpr float kDullness = 0.35f;
  // Chosen so that the echoes sink to a thousandth, or -60 dB, after `tail` seconds. A delay of
  // 441 samples and a tail of 1 second make 100 bounces, each at 0.933 of the one before.
  const float feedback = std::pow(0.001f, TimeOf(delay) / tail);
  std::vector<float> line(delay);
  float dulled = 0;
  for (std::size_t i = 0; i < room.samples.size(); ++i) {
    // The slot holds what was written `delay` samples ago and must be read before it is
    // overwritten. The room thus gets echoes only, never the direct sound.
    float& slot = line[i % delay];
    room.samples[i] += slot;
    dulled = std::lerp(slot, dulled, kDullness);
    // Once the source has ended, the line feeds on itself and rings out into the tail.
    slot = (i < source.samples.size() ? source.samples[i] : 0) + dulled * feedback;
  }
}

/// Smears echoes in time without colouring them.
void Diffuse(Sound& room, std::size_t delay) {
  constexpr float kFeedback = 0.6f;
  std::vector<float> line(delay);
  for (std::size_t i = 0; i < room.samples.size(); ++i) {
    float& slot = line[i % delay];
    const float stored = room.samples[i] + slot * kFeedback;
    // Feeding back and subtracting the same share passes all frequencies equally. A single 1 comes
    // out as -0.6, then 0.64 and 0.384 after one and two delays.
    room.samples[i] = slot - stored * kFeedback;
    slot = stored;
  }
}

}  // namespace

Curve::Curve(float constant) : function_([constant](float) { return constant; }) {}

Curve::Curve(std::initializer_list<std::pair<float, float>> points)
    : function_([points = std::vector(points)](float time) {
        // Points must be in order of time, with at least one given. The search is for a strictly
        // later point, so the division below never meets a zero, and of two points at the same
        // time the second wins, which makes a jump.
        const auto next = std::ranges::find_if(points, [time](const auto& point) { return point.first > time; });
        if (next == points.begin()) return next->second;
        const auto last = std::prev(next);
        if (next == points.end()) return last->second;
        return std::lerp(last->second, next->second, (time - last->first) / (next->first - last->first));
      }) {}

// With an `attack` of 0 the first branch is never taken from time 0 on, so nothing is divided by
// zero and the sound starts at 1.
Curve Strike(float attack, float decay) {
  return Curve([=](float time) { return time < attack ? time / attack : std::exp((attack - time) / decay); });
}

Curve Glide(float from, float to, float decay) {
  return Curve([=](float time) { return std::lerp(to, from, std::exp(-time / decay)); });
}

Curve Wobble(float centre, float depth, float hertz) {
  return Curve([=](float time) { return centre + depth * std::sin(2 * kPi * hertz * time); });
}

Sound& Sound::Mix(const Sound& other, float time, float gain) {
  const std::size_t start = SampleCount(time);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
  return *this;
}

Sound Sound::Shaped(const Curve& envelope) const {
  Sound shaped = *this;
  for (std::size_t i = 0; i < samples.size(); ++i) shaped.samples[i] *= envelope(TimeOf(i));
  return shaped;
}

Sound Sound::Faded(float in, float out) const {
  // The time of the last sample, not the length, so that this sample itself reaches 0. `in` and
  // `out` together must fit before it, or the points would be out of order.
  const float end = Seconds() - kSampleSeconds;
  return Shaped({{0, 0}, {in, 1}, {end - out, 1}, {end, 0}});
}

Sound Sound::LowPass(const Curve& hertz, float resonance) const { return Filtered(*this, Band::Low, hertz, resonance); }

Sound Sound::HighPass(const Curve& hertz, float resonance) const {
  return Filtered(*this, Band::High, hertz, resonance);
}

Sound Sound::BandPass(const Curve& hertz, float resonance) const {
  return Filtered(*this, Band::Middle, hertz, resonance);
}

Sound Sound::Reverberated(float wet, float tail, int seat) const {
  // Primes, so that the echoes never line up into a pitch.
  constexpr std::array<std::size_t, 8> kWalls{1009, 1123, 1237, 1361, 1471, 1597, 1709, 1831};
  constexpr std::array<std::size_t, 3> kDiffusers{211, 367, 523};
  // Shifts every delay, so that two seats hear different echoes of the same sound: the first wall
  // is 1009 samples at seat 0 and 1046 at seat 1.
  const auto offset = static_cast<std::size_t>(seat) * 37;

  Sound room{std::vector<float>(samples.size() + SampleCount(tail))};
  // Only the echoes lose their lows, which would pile up into a boom; the direct sound stays
  // whole.
  const Sound source = HighPass(200);
  for (const std::size_t wall : kWalls) AddEchoes(source, wall + offset, tail, room);
  for (const std::size_t diffuser : kDiffusers) Diffuse(room, diffuser + offset);
  // Unrelated echoes add up by energy, so eight of them are about as loud as one after dividing by
  // the root of 8.
  return Sound(*this).Mix(room, 0, wet / std::sqrt(static_cast<float>(kWalls.size())));
}

Sound Sound::Wrapped(float seconds) const {
  Sound loop{std::vector<float>(SampleCount(seconds))};
  // A sound of 2.5 seconds in a loop of 1 second is laid over itself in three passes; a shorter
  // one leaves silence behind it. The loop needs at least one sample.
  for (std::size_t i = 0; i < samples.size(); ++i) loop.samples[i % loop.samples.size()] += samples[i];
  return loop;
}

Sound Sound::Crossfaded(float overlap) const {
  const std::size_t shared = SampleCount(overlap);
  const std::size_t length = samples.size() - shared;
  Sound loop = *this;
  for (std::size_t i = 0; i < shared; ++i) {
    // The squares of sine and cosine add up to 1, which keeps the loudness of noise level through
    // the blend. At i = 0 only `samples[length]` is heard, the one that followed the loop's last
    // sample, so the jump back is seamless. `overlap` must not exceed the sound.
    const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(shared);
    loop.samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
  }
  loop.samples.resize(length);
  return loop;
}

float Sound::Loudness() const {
  const std::size_t window = SampleCount(0.1f);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    // Slides the window by dropping the sample that leaves it, which saves summing it anew each
    // time. A sound shorter than the window is still divided by all of it: 0.05 seconds at full
    // scale measure 0.71.
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

float Sound::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

Sound Sound::AtLoudness(float decibels) const {
  constexpr float kHighestPeak = 0.97f;
  // The smaller gain wins. A sound with loudness 0.2 and peak 0.9 would need 2.5 to reach -6 dB,
  // but gets 1.08, which puts its peak at 0.97.
  return Shaped(std::min(std::pow(10.0f, decibels / 20) / Loudness(), kHighestPeak / Peak()));
}

float Hertz(float key) { return 440 * std::exp2((key - 69) / 12); }

Sound Tone(float seconds, const Curve& hertz, std::initializer_list<float> harmonics) {
  Sound tone{std::vector<float>(SampleCount(seconds))};
  // Turns are added up sample by sample, so a changing pitch bends the wave without a jump. Only
  // the fraction goes into the angle, which keeps it precise in long tones.
  double turns = 0;
  for (std::size_t i = 0; i < tone.samples.size(); ++i) {
    const float pitch = hertz(TimeOf(i));
    const float angle = 2 * kPi * static_cast<float>(turns - std::floor(turns));
    float order = 0;
    for (const float strength : harmonics) {
      // `order` goes up even when a harmonic is too high to add. At 5000 Hz the third, at 15000,
      // is heard and the fourth, at 20000, is left out.
      if (++order * pitch < kHighestHertz) tone.samples[i] += strength * std::sin(order * angle);
    }
    turns += double{pitch} / kSampleRate;
  }
  return tone;
}

Sound Noise(float seconds, std::uint32_t seed) {
  Dice dice(seed);
  Sound noise{std::vector<float>(SampleCount(seconds))};
  for (float& sample : noise.samples) sample = dice.Between(-1, 1);
  return noise;
}

Sound Crackle(float seconds, const Curve& perSecond, std::uint32_t seed) {
  Dice dice(seed);
  Sound crackle{std::vector<float>(SampleCount(seconds))};
  for (std::size_t i = 0; i < crackle.samples.size(); ++i) {
    // Each sample has a chance of `perSecond` in 44100: a rate of 441 clicks at one sample in a
    // hundred on average. A click draws a second number for its level, so changing the curve also
    // changes what follows.
    if (dice.Between(0, kSampleRate) < perSecond(TimeOf(i))) crackle.samples[i] = dice.Between(-1, 1);
  }
  return crackle;
}

float Dice::Between(float low, float high) {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The upper 24 bits fit a float exactly, so the share runs from 0 to just below 1. Each call
  // moves the state on, so results depend on the order of calls.
  return std::lerp(low, high, static_cast<float>(state_ >> 8) / static_cast<float>(1 << 24));
}

}  // namespace art::synth
