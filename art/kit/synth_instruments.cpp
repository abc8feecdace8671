/*
 * Builds notes by adding up tones or filtering noise, then shaping their loudness over time.
 * Struck bodies are lists of modes handed to one shared builder, while the held and plucked notes
 * layer their own overtones. A sung line is interpolated in one place, which both the harmonics
 * and the air read, so the two follow the same mouth.
 */
#include "kit/synth_instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art::synth {
namespace {

/// One way in which a struck body rings.
struct Mode {
  float ratio;  ///< Of the lowest frequency.
  float strength;
  float lifetime;  ///< Share of the note's length for which it is heard.
};

Sound Struck(float hertz, float seconds, float attack, std::initializer_list<Mode> modes) {
  constexpr float kDecaysUntilSilent = 5;
  Sound note;
  for (const Mode& mode : modes) {
    const float heard = seconds * mode.lifetime;
    // The decay time is a fifth of the time a mode is heard, so it has died down by its end. In a
    // 2 s bell the mode with lifetime 0.12 sounds for 0.24 s and decays with 0.048 s.
    const Sound ring = Tone(heard, hertz * mode.ratio).Shaped(Strike(attack, heard / kDecaysUntilSilent));
    note.Mix(ring.Faded(0.0005f, heard / 5), 0, mode.strength);
  }
  return note;
}

/// The singer's state between two points of a line.
VocalPoint PointAt(const std::vector<VocalPoint>& line, float time) {
  // The line must not be empty, must be sorted by time and must start no later than `time`, or no
  // point would come before `next`. As last.time <= time < next.time, the share below never
  // divides by 0.
  const auto next = std::ranges::find_if(line, [time](const VocalPoint& point) { return point.time > time; });
  if (next == line.end()) return line.back();
  const VocalPoint& last = *std::prev(next);
  const float share = (time - last.time) / (next->time - last.time);
  // Eases in and out, so the voice does not change course sharply at a point: a share of 0.25
  // becomes 0.156.
  const auto between = [eased = share * share * (3 - 2 * share)](float from, float to) {
    return std::lerp(from, to, eased);
  };
  const Vowel& from = last.vowel;
  const Vowel& to = next->vowel;
  return {time,
          {between(from.first, to.first), between(from.second, to.second), between(from.third, to.third),
           between(from.openness, to.openness)},
          between(last.hertz, next->hertz),
          between(last.voice, next->voice),
          between(last.breath, next->breath)};
}

/// How strongly a mouth shaped for `vowel` passes a frequency.
float MouthResponse(const Vowel& vowel, float hertz) {
  const auto resonance = [hertz](float centre, float width) {
    // Is 1 far below the centre and centre / width at it, so a resonance at 850 Hz with a width of
    // 140 amplifies about 6 times.
    return centre * centre / std::hypot(centre * centre - hertz * hertz, width * hertz);
  };
  constexpr float kThroatHertz = 4100;
  // Halves a frequency of 6500 Hz at an openness of 1, but one of 1220 Hz at 0.12, which makes a
  // hum dull.
  const float closedLips = 1 / (1 + std::pow(hertz / (500 + 6000 * vowel.openness), 2.0f));
  // The resonances above the fourth are not modelled, but their skirts brighten everything below them.
  const float presence = 1 + std::pow(hertz / 1300, 2.0f);
  return presence * resonance(vowel.first, 140) * resonance(vowel.second, 170) * resonance(vowel.third, 260) *
         resonance(kThroatHertz, 400) * closedLips;
}

/// The voiced part of a line: the harmonics of the vocal cords, weighted by the mouth.
Sound Voiced(const std::vector<VocalPoint>& line) {
  constexpr float kHighestHarmonicHertz = 6000;
  const float seconds = line.back().time;
  const Sound unsteadiness = Noise(seconds, 7).LowPass(25);
  const Curve vibrato = Wobble(1, 0.012f, 5.8f);

  Sound voice = unsteadiness;
  double angle = 0;
  for (std::size_t i = 0; i < voice.samples.size(); ++i) {
    const float time = static_cast<float>(i) * kSampleSeconds;
    const VocalPoint point = PointAt(line, time);
    const float pitch = point.hertz * (vibrato(time) + 0.3f * unsteadiness.samples[i]);
    // The phase is summed step by step, because pitch * time would jump whenever the pitch moves.
    angle += 2 * std::numbers::pi * pitch * kSampleSeconds;
    float sum = 0;
    float power = 0;
    // The pitch must stay above 0, even where the voice is silent, or the loop would not end, and
    // below the limit, or `power` would be 0. At 220 Hz it adds 27 harmonics.
    for (float order = 1; order * pitch < kHighestHarmonicHertz; ++order) {
      const float strength = MouthResponse(point.vowel, order * pitch) / order;
      sum += strength * static_cast<float>(std::sin(order * angle));
      power += strength * strength;
    }
    // Dividing by the root of the power evens out the loudness between vowels and pitches, leaving
    // it to `voice`.
    voice.samples[i] = point.voice * sum / std::sqrt(power);
  }
  return voice;
}

}  // namespace

Sound Bell(float key, float seconds) {
  return Struck(Hertz(key), seconds, 0.002f,
                {{1, 0.75f, 1}, {2, 0.18f, 0.6f}, {3.01f, 0.08f, 0.35f}, {5.4f, 0.05f, 0.12f}});
}

Sound Marimba(float key, float seconds) {
  return Struck(Hertz(key), seconds, 0.003f, {{1, 0.85f, 1}, {3.98f, 0.2f, 0.22f}, {9.2f, 0.04f, 0.06f}});
}

Sound ElectricPiano(float key, float seconds) {
  constexpr float kRelease = 0.18f;
  // The release comes on top of the held time, so the fade-out begins when the key is let go.
  const float length = seconds + kRelease;
  Sound note = Tone(length, Hertz(key), {0.7f, 0.12f}).Shaped(Strike(0.005f, 1.3f));
  note.Mix(Tone(length, Hertz(key + 0.04f), {0.2f, 0.2f, 0.12f, 0.05f}).Shaped(Strike(0.004f, 0.3f)));
  note.Mix(Tone(length, Hertz(key) * 7).Shaped(Strike(0.002f, 0.04f)), 0, 0.03f);
  return note.Faded(0.001f, kRelease);
}

Sound Bass(float key, float seconds) {
  return Tone(seconds, Hertz(key), {0.75f, 0.38f, 0.17f, 0.07f, 0.03f})
      .LowPass(Glide(900, 300, 0.2f))
      .Shaped(Strike(0.008f, 0.7f))
      .Faded(0.001f, 0.07f);
}

Sound Pad(float key, float seconds) {
  Sound note;
  // The steps are uneven, so the three pairs beat at different rates: they lie 0.06, 0.07 and 0.13
  // keys apart.
  for (const float detune : {-0.06f, 0.0f, 0.07f}) {
    note.Mix(Tone(seconds, Hertz(key + detune), {0.3f, 0.1f, 0.05f, 0.02f}));
  }
  return note.Faded(seconds * 0.35f, seconds * 0.4f);
}

Sound Clink(float hertz, float seconds) {
  return Struck(hertz, seconds, 0.0007f,
                {{1, 0.5f, 1}, {1.51f, 0.25f, 0.8f}, {2.32f, 0.15f, 0.5f}, {3.1f, 0.07f, 0.3f}});
}

Sound Click(float hertz, float seconds, std::uint32_t seed) {
  const Sound knock = Noise(seconds, seed).Shaped(Strike(0.0005f, seconds / 6)).BandPass(hertz, 2.5f);
  // What the band-pass lets through depends on seed and pitch, so the knock is scaled to a peak of
  // 1.
  return knock.Shaped(1 / knock.Peak()).Faded(0.0002f, seconds / 4);
}

Sound Bubble(float hertz) {
  // Low bubbles last longer: 0.13 s at 400 Hz, 0.05 s at 2000 Hz.
  const float seconds = 0.03f + 40 / hertz;
  return Tone(seconds, {{0, hertz}, {seconds, hertz * 1.9f}}).Shaped(Strike(0.002f, seconds / 4)).Faded(0.001f, 0.01f);
}

Sound Whoosh(float seconds, const Curve& hertz, std::uint32_t seed) {
  const Curve swell([seconds](float time) {
    // Is 0 at both ends, so no fade is needed. The power of 0.75 puts the loudest moment at about
    // 40 % of the length.
    return std::pow(std::sin(std::numbers::pi_v<float> * std::pow(time / seconds, 0.75f)), 2.0f);
  });
  const Sound air = Noise(seconds, seed).BandPass(hertz, 1.8f).LowPass(6000).Shaped(swell);
  return air.Shaped(1 / air.Peak());
}

Sound Sing(const std::vector<VocalPoint>& line) {
  const auto following = [&line](auto pick) {
    // Holds `line` by reference, so these curves must not outlive the call.
    return Curve([&line, pick](float time) { return pick(PointAt(line, time)); });
  };
  const Sound air = Noise(line.back().time, 11).Shaped(following([](const VocalPoint& point) {
    return point.breath + 0.1f * point.voice * point.vowel.openness;
  }));
  Sound sung = Voiced(line);
  sung.Mix(air.BandPass(following([](const VocalPoint& point) { return point.vowel.first; }), 4), 0, 1.6f);
  sung.Mix(air.BandPass(following([](const VocalPoint& point) { return point.vowel.second; }), 6), 0, 1.2f);
  sung.Mix(air.BandPass(following([](const VocalPoint& point) { return point.vowel.third; }), 7), 0, 0.4f);
  return sung.LowPass(6000).Faded(0.005f, 0.02f);
}

}  // namespace art::synth
