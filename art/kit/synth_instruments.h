#pragma once

#include <vector>

#include "kit/synth.h"

/// Instruments and a singer. Each note starts and ends in silence and peaks near 1; `key` is as for `Hertz`.
namespace art::synth {

/// A small bright bell that rings for `seconds`.
Sound Bell(float key, float seconds);
/// A wooden bar under a soft mallet.
Sound Marimba(float key, float seconds);
/// A mellow tine piano, held for `seconds`.
Sound ElectricPiano(float key, float seconds);
/// A round plucked bass with enough overtones to be heard on a phone.
Sound Bass(float key, float seconds);
/// A slow, breathy swell.
Sound Pad(float key, float seconds);
/// A struck piece of metal without a clear key, such as a coin.
Sound Clink(float hertz, float seconds);
/// A dry knock; `hertz` is where its energy lies.
Sound Click(float hertz, float seconds, std::uint32_t seed);
/// An air bubble bursting; smaller ones are higher.
Sound Bubble(float hertz);
/// Air rushing past, its colour following `hertz`.
Sound Whoosh(float seconds, const Curve& hertz, std::uint32_t seed);

/// A shape of the mouth: its first three resonances, and how far it is open (0 to 1).
struct Vowel {
  float first, second, third, openness;
};

inline constexpr Vowel kAh{850, 1300, 2900, 1};
inline constexpr Vowel kUh{680, 1400, 2800, 0.85f};
inline constexpr Vowel kEh{620, 2050, 2900, 0.9f};
inline constexpr Vowel kOh{520, 900, 2850, 0.75f};
inline constexpr Vowel kOo{380, 800, 2750, 0.45f};
inline constexpr Vowel kMm{280, 1150, 2500, 0.12f};

/// One moment of a vocal line; the singer slides from each to the next.
struct VocalPoint {
  float time;
  Vowel vowel;
  float hertz;
  float voice;       ///< Strength of the tone, 0 to 1.
  float breath = 0;  ///< Strength of an "h", 0 to 1.
};

Sound Sing(const std::vector<VocalPoint>& line);

}  // namespace art::synth
