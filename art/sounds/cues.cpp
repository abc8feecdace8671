// Short sounds of the interface and of rewards. The tuned ones are in F, like the music they are heard over.
#include <array>

#include "kit/synth_instruments.h"
#include "sounds/sounds.h"

namespace art::sounds {
namespace {

using namespace synth;

/// Notes one after the other, `gap` seconds apart.
Sound Run(Sound (*instrument)(float, float), std::initializer_list<float> keys, float gap, float ring) {
  Sound run;
  float time = 0;
  for (const float key : keys) {
    // Notes start at 0, `gap`, twice `gap` and so on, whatever `ring` is. When `ring` is the
    // longer of the two, each note sounds on under the next; a very small `gap` turns the run into
    // a strummed chord.
    run.Mix(instrument(key, ring), time);
    time += gap;
  }
  return run;
}

/// Tiny high bells scattered over `seconds`, thinning out.
Sound Sparkle(float seconds, int count, std::uint32_t seed) {
  // C, D, F, G, A and C: the scale of F without E and B flat, so no two random picks are a
  // semitone apart.
  constexpr std::array<float, 6> kKeys{96, 98, 101, 103, 105, 108};
  Dice dice(seed);
  Sound sparkle;
  for (int i = 0; i < count; ++i) {
    const float progress = static_cast<float>(i) / static_cast<float>(count);
    const float key = kKeys[static_cast<std::size_t>(dice.Between(0, kKeys.size()))];
    // Even spacing plus up to 20 ms of scatter. The gain falls in a straight line: with a count of
    // 10 the first bell has 1 and the last, at progress 0.9, has 0.28.
    sparkle.Mix(Bell(key, 0.3f), seconds * progress + dice.Between(0, 0.02f), 1 - 0.8f * progress);
  }
  return sparkle;
}

/// Coins tumbling on to one another.
Sound Coins(float seconds, int count, std::uint32_t seed) {
  Dice dice(seed);
  Sound coins;
  for (int i = 0; i < count; ++i) {
    const float progress = static_cast<float>(i) / static_cast<float>(count);
    // Progress stops short of 1. Of five coins over 0.25 s, the last starts at 0.2 s or just
    // after, with a gain between 0.36 and 0.6.
    coins.Mix(Clink(dice.Between(2300, 3900), 0.22f), seconds * progress + dice.Between(0, 0.025f),
              dice.Between(0.6f, 1) * (1 - 0.5f * progress));
  }
  return coins;
}

// The order of the arguments sets the direction: the button click rises from 420 to 880, while the
// party popper falls from 520 to 170.
Sound Pop(float fromHertz, float toHertz) {
  return Tone(0.11f, Glide(fromHertz, toHertz, 0.018f), {1, 0.15f}).Shaped(Strike(0.002f, 0.024f)).Faded(0.001f, 0.02f);
}

Sound Launch() {
  // The fifth bell starts at 4 * 0.09 = 0.36 s, and the piano chord enters at that moment. A new
  // gap needs a new entry time.
  return Run(Bell, {77, 81, 84, 88, 89}, 0.09f, 1.3f).Mix(Run(ElectricPiano, {65, 69, 72}, 0.02f, 0.9f), 0.36f, 0.5f);
}

Sound Refusal() {
  const auto bump = [](float hertz) {
    // Each bump starts 15% sharp and sinks to its pitch, the first from about 338 to 294. The
    // second enters at 0.12 s, before the first has run its 0.14 s.
    return Tone(0.14f, Glide(hertz * 1.15f, hertz, 0.03f), {1, 0.4f, 0.25f, 0.1f})
        .Shaped(Strike(0.004f, 0.05f))
        .Faded(0.001f, 0.03f);
  };
  return bump(294).Mix(bump(233), 0.12f);
}

Sound Shutter() {
  // Two clacks, at 0 and 0.09 s, each a high click with a lower one 4 or 5 ms behind it. `Mix`
  // changes the sound it is called on, so the steps can be chained or stand alone.
  Sound shutter = Click(3200, 0.035f, 1).Mix(Click(900, 0.05f, 2), 0.004f, 0.7f);
  shutter.Mix(Whoosh(0.08f, 4200, 3), 0.015f, 0.25f);
  return shutter.Mix(Click(2400, 0.05f, 4), 0.09f).Mix(Click(650, 0.07f, 5), 0.095f, 0.8f);
}

Sound Till() {
  Sound till = Click(1300, 0.05f, 6).Mix(Click(2100, 0.04f, 7), 0.05f, 0.7f).Mix(Click(700, 0.08f, 8), 0.09f);
  return till.Mix(Bell(96, 1.0f), 0.12f).Mix(Bell(101, 0.9f), 0.125f, 0.7f).Mix(Coins(0.25f, 5, 9), 0.16f, 0.35f);
}

Sound GiftOpening() {
  Sound gift = Pop(260, 700).Mix(Whoosh(0.3f, {{0, 900}, {0.3f, 4500}}, 10), 0, 0.4f);
  // The bells start at 0.08 s and the last at 0.28 s, just ahead of the sparkle at 0.3 s.
  return gift.Mix(Run(Bell, {77, 81, 84, 89, 93}, 0.05f, 0.7f), 0.08f, 0.6f).Mix(Sparkle(0.6f, 9, 11), 0.3f, 0.22f);
}

Sound Fanfare() {
  // Four marimba notes 0.12 s apart make 0.48 s, so the chord lands where a fifth note would. Keep
  // it at four times the gap.
  constexpr float kArrival = 0.48f;
  Sound fanfare = Run(Marimba, {72, 77, 81, 84}, 0.12f, 0.5f);
  fanfare.Mix(Run(Bell, {81, 84, 89}, 0.012f, 1.5f), kArrival, 0.55f);
  fanfare.Mix(Run(ElectricPiano, {53, 60, 65, 69}, 0.01f, 0.9f), kArrival, 0.3f);
  return fanfare.Mix(Sparkle(0.8f, 10, 12), kArrival + 0.1f, 0.16f);
}

Sound Reveal() {
  // Only the run is brought down to 0.6, because the shaping comes before the rest is mixed in.
  // Its last bell starts at 0.27 s, ahead of the closing pair at 0.34 s.
  Sound reveal = Run(Bell, {72, 74, 77, 79, 81, 84, 86}, 0.045f, 0.6f).Shaped(0.6f);
  return reveal.Mix(Run(Bell, {89, 93}, 0.01f, 1.3f), 0.34f, 0.7f).Mix(Sparkle(0.7f, 10, 13), 0.38f, 0.2f);
}

Sound PartyPopper() {
  Sound popper = Pop(520, 170).Mix(Click(1600, 0.08f, 14), 0, 0.6f);
  // The crackle thins out from 2500 grains a second towards 60.
  const Sound paper = Crackle(0.8f, Glide(2500, 60, 0.25f), 15).BandPass(4200, 1).Shaped(Strike(0.03f, 0.3f));
  return popper.Mix(paper, 0.02f, 2.2f).Mix(Sparkle(0.5f, 7, 16), 0.06f, 0.3f);
}

Sound Suction() { return Whoosh(0.16f, {{0, 500}, {0.16f, 1800}}, 17).Shaped(0.4f).Mix(Bubble(330), 0.12f); }

Sound Rip() {
  constexpr float kSeconds = 0.3f;
  // Grain rate and filter climb together over the same `kSeconds`, so a longer rip stretches both.
  // The final envelope has a fixed point at 0.2 s, which must stay before the end.
  const Curve brightening{{0, 1100}, {kSeconds, 3800}};
  Sound rip = Crackle(kSeconds, {{0, 500}, {kSeconds, 5000}}, 18).BandPass(brightening, 1.2f).Shaped(4);
  rip.Mix(Noise(kSeconds, 19).BandPass(brightening, 1.5f), 0, 0.5f);
  return rip.LowPass(7000).Shaped({{0, 0}, {0.03f, 0.7f}, {0.2f, 1}, {kSeconds, 0}});
}

Sound Clasp() {
  return Click(3500, 0.02f, 20).Shaped(0.5f).Mix(Bell(96, 0.5f), 0.01f, 0.7f).Mix(Bell(101, 0.7f), 0.08f, 0.6f);
}

Sound Panel(float fromKey, float toKey) {
  // Doubling the frequency puts the slide an octave above the two notes. It moves the way they do:
  // up for 72 to 79, down for 77 to 72.
  const Sound slide = Whoosh(0.22f, {{0, 2 * Hertz(fromKey)}, {0.22f, 2 * Hertz(toKey)}}, 21);
  return Run(Marimba, {fromKey, toKey}, 0.08f, 0.35f).Mix(slide, 0, 0.4f);
}

Recording Dry(const char* name, const Sound& sound, float decibels) {
  // Loudness comes last, so the fades cannot shift the level asked for.
  return {name, {sound.Faded(0.0003f, 0.01f).AtLoudness(decibels)}};
}

Recording Ringing(const char* name, const Sound& sound, float decibels) {
  // The echo is added before `Dry` fades the end, so the fade falls on the tail and not on the
  // sound itself.
  return Dry(name, sound.Reverberated(0.14f, 0.7f), decibels);
}

}  // namespace

std::vector<Recording> Cues() {
  // Decibels count down from `kFullScale`, so -22 is quieter than -10. The three coin sounds climb
  // by step; the third spans 93 to 101, not 100, which ends it on F.
  return {
      Ringing("GameLaunch", Launch(), kFullScale),
      Dry("ButtonClick", Pop(420, 880).Mix(Click(2600, 0.015f, 22), 0, 0.15f), -20),
      Dry("DisabledClick", Refusal(), -12),
      Dry("ImageCapture", Shutter(), -22),
      Ringing("CashCollect", Coins(0.3f, 7, 23).Mix(Run(Bell, {84, 89}, 0.09f, 0.6f), 0.1f, 0.6f), -13),
      Ringing("CoinCollect1", Run(Bell, {89, 96}, 0.07f, 0.45f), -14),
      Ringing("CoinCollect2", Run(Bell, {91, 98}, 0.07f, 0.45f), -14),
      Ringing("CoinCollect3", Run(Bell, {93, 101}, 0.07f, 0.45f), -14),
      Ringing("TipOpen", Pop(300, 620).Mix(Coins(0.7f, 16, 24), 0.05f, 0.7f), -13),
      Ringing("GiftOpen", GiftOpening(), -11),
      Ringing("LevelComplete", Fanfare(), -10),
      Dry("SceneTransition", Whoosh(0.5f, {{0, 500}, {0.2f, 1700}, {0.5f, 700}}, 25), kFullScale),
      Dry("ToolIn", Whoosh(0.28f, {{0, 600}, {0.28f, 2600}}, 26).Mix(Pop(500, 700), 0.2f, 0.45f), -17),
      Ringing("ToolComplete", Run(Bell, {84, 89, 93}, 0.075f, 0.8f).Mix(Sparkle(0.3f, 4, 27), 0.22f, 0.18f), -17),
      Ringing("ToolGift", Reveal(), -11),
      Ringing("ToolProgressBar", Run(Marimba, {65, 67, 69, 72, 74, 77, 79, 81, 84, 86, 89}, 0.075f, 0.25f), -14),
      Dry("Confetti", PartyPopper(), kFullScale),
      Ringing("Kaching", Till(), -12),
      Dry("LipSuckerPlace", Suction(), -13),
      Dry("WaxStripRemoval", Rip(), -13),
      Ringing("JewelryPlacement", Clasp(), -14),
      Ringing("UpgradeMenuOpen", Panel(72, 79), -13),
      Ringing("UpgradeMenuClosed", Panel(77, 72), -14),
  };
}

}  // namespace art::sounds
