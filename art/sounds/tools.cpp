// What tools sound like while they work. All but the snip are loops of two seconds, so every pitch and rhythm in them
// must fit a whole number of times into that.
#include <cmath>
#include <numbers>

#include "kit/synth_instruments.h"
#include "sounds/sounds.h"

namespace art::sounds {
namespace {

using namespace synth;

constexpr float kLoopSeconds = 2;
constexpr float kOverlap = 0.25f;
// Noise has no period to fit into the loop, so it is made a quarter of a second too long, and the
// surplus is used to blend the end into the start.
constexpr float kRawSeconds = kLoopSeconds + kOverlap;

Sound Hiss(const Curve& hertz, float resonance, std::uint32_t seed) {
  return Noise(kRawSeconds, seed).BandPass(hertz, resonance).LowPass(8000).Crossfaded(kOverlap);
}

Sound Grit(float perSecond, float hertz, float resonance, std::uint32_t seed) {
  return Crackle(kRawSeconds, perSecond, seed).BandPass(hertz, resonance).LowPass(7000).Crossfaded(kOverlap);
}

/// Swells and sinks to `floor` with every stroke of the hand.
Curve Strokes(float perSecond, float floor) {
  return Curve([=](float time) {
    // The squared sine peaks `perSecond` times a second, not twice that, and starts from `floor`.
    // Twice `perSecond` must be whole for the loop to close: 1.5 gives three strokes.
    return std::lerp(floor, 1.0f, std::pow(std::sin(std::numbers::pi_v<float> * perSecond * time), 2.0f));
  });
}

Sound Bubbles(int count, float lowHertz, float highHertz, std::uint32_t seed) {
  Dice dice(seed);
  Sound bubbles;
  for (int i = 0; i < count; ++i) {
    const Sound bubble = Bubble(dice.Between(lowHertz, highHertz));
    const float time = dice.Between(0, kLoopSeconds);
    bubbles.Mix(bubble, time, dice.Between(0.25f, 1));
  }
  // A bubble that starts just before 2 s rings past the end, and wrapping brings that part back
  // into the loop.
  return bubbles.Wrapped(kLoopSeconds);
}

Sound Trimmer() {
  constexpr float kMotorHertz = 116;
  Sound motor = Tone(kLoopSeconds, kMotorHertz, {0.5f, 0.6f, 0.4f, 0.3f, 0.22f, 0.14f, 0.12f, 0.07f, 0.06f, 0.04f});
  // The hiss pulses at the motor's own 116 a second, so the two sound as one machine. That is 232
  // turns in a loop.
  return motor.Mix(Hiss(3000, 1.5f, 1).Shaped(Strokes(kMotorHertz, 0.1f)), 0, 1.1f).Shaped(Wobble(1, 0.05f, 6));
}

Sound Cream() {
  // Only the hiss follows the strokes; the grit is mixed in afterwards and stays even.
  return Hiss(Wobble(1100, 350, 1.5f), 1.6f, 2).Shaped(Strokes(1.5f, 0.35f)).Mix(Grit(70, 1700, 5, 3), 0, 4);
}

Sound Aerosol(float hertz, std::uint32_t seed) {
  // Uses `seed` and the number after it, so callers must leave a gap: 4 and 6 here, with 8 next in
  // `WarmWax`.
  return Hiss(hertz, 1, seed).Mix(Hiss(hertz / 3, 1.2f, seed + 1), 0, 0.35f).Shaped(Wobble(1, 0.06f, 9));
}

Sound WarmWax() {
  Sound wax = Hiss(Wobble(650, 200, 1), 2, 8).Shaped(Strokes(1, 0.45f));
  return wax.Mix(Grit(110, 1200, 6, 9), 0, 4).Mix(Bubbles(6, 220, 380, 10), 0, 0.08f);
}

Sound Snip() {
  Sound snip =
      Click(1800, 0.02f, 11).Shaped(0.4f).Mix(Click(3800, 0.04f, 12), 0.03f).Mix(Click(800, 0.05f, 13), 0.03f, 0.6f);
  // The blades meet at 0.03 s with two clicks at once, and the metal rings 4 ms later.
  return snip.Mix(Clink(3400, 0.16f), 0.034f, 0.6f);
}

Sound File() {
  constexpr float kStrokesPerSecond = 6;
  // The filter wobbles at half the stroke rate, 3 to 6, so strokes differ in pairs, like forth and
  // back.
  Sound file = Hiss(Wobble(3300, 600, kStrokesPerSecond / 2), 1.8f, 14).Mix(Grit(2500, 2200, 1.5f, 15), 0, 2);
  return file.Shaped(Strokes(kStrokesPerSecond, 0.12f));
}

Sound Buffer() {
  // 349 is a whole number on purpose: 698 turns fill the two seconds.
  Sound spindle = Tone(kLoopSeconds, Wobble(349, 3, 4), {0.16f, 0.1f, 0.05f, 0.03f, 0.015f});
  return spindle.Mix(Hiss(2300, 1.5f, 16).Shaped(Strokes(29, 0.5f))).Mix(Grit(300, 3200, 2, 17), 0, 1.5f);
}

Sound Water() {
  Sound water = Bubbles(46, 380, 1300, 18).Mix(Bubbles(12, 200, 380, 19), 0, 0.8f);
  return water.Mix(Hiss(Wobble(800, 250, 1), 1, 20).Shaped(Strokes(1, 0.5f)), 0, 1.2f);
}

Sound Peel() {
  Sound peel = Grit(900, 2100, 1.6f, 21).Mix(Grit(160, 900, 4, 22), 0, 2).Mix(Hiss(3000, 1.2f, 23), 0, 0.08f);
  return peel.Shaped(Wobble(1, 0.2f, 7));
}

}  // namespace

std::vector<Recording> ToolSounds() {
  // No fades here, unlike the cues, since a dip at either end would be heard each time a loop
  // comes round.
  return {
      {"Tools/Trimmer", {Trimmer().AtLoudness(-31)}},
      {"Tools/Cream", {Cream().AtLoudness(-32)}},
      {"Tools/HairSpray", {Aerosol(5200, 4).AtLoudness(-32)}},
      {"Tools/Disinfectant", {Aerosol(4000, 6).AtLoudness(-21)}},
      {"Tools/Wax", {WarmWax().AtLoudness(-31)}},
      {"Tools/Snip", {Snip().AtLoudness(-33)}},
      {"Tools/File", {File().AtLoudness(-31)}},
      {"Tools/Buffer", {Buffer().AtLoudness(-26)}},
      {"Tools/Water", {Water().AtLoudness(kFullScale)}},
      {"MaskPeelOff", {Peel().AtLoudness(-27)}},
  };
}

}  // namespace art::sounds
