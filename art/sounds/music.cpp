// The salon's tune: thirty-two easy bars of bossa nova in F, as verse, verse, bridge and verse.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "kit/synth_instruments.h"
#include "sounds/sounds.h"

namespace art::sounds {
namespace {

using namespace synth;

// 100 beats a minute, which makes a section of 32 beats last 19.2 s.
constexpr float kBeatSeconds = 0.6f;
constexpr int kBeatsPerBar = 4;
constexpr int kBarsPerSection = 8;
constexpr int kBeatsPerSection = kBeatsPerBar * kBarsPerSection;

// Numbered in semitones. The enum is unscoped so that a key converts to the float an instrument
// takes.
enum Key { Bb4 = 70, C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, Bb5 = 82, C6 = 84, D6 = 86 };

// The bass plays `root`; piano and pad play `voicing`, which may leave the root out. `kF` holds A,
// C, E and G, and its F comes from the bass alone.
struct Chord {
  float root;
  std::array<float, 4> voicing;
};

// All voicings lie between 55 and 70, so the chords change with small moves of the hand.
constexpr Chord kF{41, {57, 60, 64, 67}};
constexpr Chord kGMinor{43, {58, 62, 65, 69}};
constexpr Chord kAMinor{45, {55, 60, 64, 69}};
constexpr Chord kBFlat{46, {57, 62, 65, 70}};
constexpr Chord kC{48, {58, 62, 64, 67}};
constexpr Chord kCSuspended{48, {58, 62, 65, 67}};
constexpr Chord kDMinor{38, {57, 60, 65, 69}};

using Changes = std::array<Chord, kBarsPerSection>;
// Ends on C, which leads on to the next verse, while the closed form comes home to F. The bridge
// ends on the suspended C, which leads back to the F of the last verse.
constexpr Changes kOpenVerseChords{kF, kAMinor, kBFlat, kC, kF, kDMinor, kGMinor, kC};
constexpr Changes kClosedVerseChords{kF, kAMinor, kBFlat, kC, kDMinor, kGMinor, kCSuspended, kF};
constexpr Changes kBridgeChords{kBFlat, kC, kAMinor, kDMinor, kGMinor, kAMinor, kBFlat, kCSuspended};

struct Note {
  float beat;  ///< From the start of the section.
  Key key;
  float beats;
};

// clang-format off
constexpr Note kVerseOpening[] = {
    {0, A5, 1},     {1, G5, 0.5f},  {1.5f, F5, 1},   {2.5f, C5, 1.5f},
    {4.5f, E5, 0.5f}, {5, G5, 0.5f}, {5.5f, A5, 1},  {6.5f, E5, 1.5f},
    {8, F5, 1},     {9, D5, 0.5f},  {9.5f, F5, 1},   {10.5f, A5, 1},  {11.5f, G5, 2.5f},
    {14.5f, E5, 0.5f}, {15, F5, 0.5f}, {15.5f, G5, 0.5f}};
// Beats still count from the start of the section, so an ending begins at 16, just where the last
// note of the opening stops (15.5 + 0.5).
constexpr Note kOpenEnding[] = {
    {16, A5, 1},    {17, C6, 0.5f}, {17.5f, A5, 1},  {18.5f, G5, 1.5f},
    {20.5f, F5, 0.5f}, {21, E5, 0.5f}, {21.5f, F5, 1}, {22.5f, D5, 1.5f},
    {24, Bb4, 1},   {25, D5, 0.5f}, {25.5f, F5, 1},  {26.5f, A5, 1},  {27.5f, G5, 3}};
constexpr Note kClosedEnding[] = {
    {16, A5, 1},    {17, C6, 0.5f}, {17.5f, D6, 1},  {18.5f, A5, 1.5f},
    {20.5f, Bb5, 0.5f}, {21, A5, 0.5f}, {21.5f, G5, 1}, {22.5f, D5, 1.5f},
    {24, F5, 1},    {25, G5, 0.5f}, {25.5f, A5, 1},  {26.5f, G5, 1},  {27.5f, F5, 3}};
constexpr Note kBridge[] = {
    {0, D6, 1.5f},  {1.5f, C6, 1.5f}, {3, A5, 1},    {4, G5, 3},      {7, E5, 1},
    {8, C6, 1.5f},  {9.5f, A5, 1.5f}, {11, G5, 1},   {12, F5, 3},     {15, D5, 1},
    {16, Bb5, 1.5f}, {17.5f, A5, 1.5f}, {19, F5, 1}, {20, E5, 1.5f},  {21.5f, G5, 1.5f}, {23, C6, 1},
    {24, D6, 2},    {26, A5, 2},    {28, G5, 3}};
// clang-format on

/// Two channels on which players take their seats.
class Stage {
 public:
  /// `pan` runs from -1 (left) to 1. Every note is a little off the grid and off its strength, as a hand would be.
  void Play(const Sound& note, float beat, float gain, float pan) {
    // Drawn once for both channels, so a note reaches left and right together. The shift is only
    // ever late, by up to 8 ms, so a note on beat 0 never gets a negative time.
    const float time = beat * kBeatSeconds + dice_.Between(0, 0.008f);
    const float strength = gain * dice_.Between(0.88f, 1);
    // The squares of the two gains add up to `strength` squared, so a note keeps its power
    // wherever it sits. A pan of -0.35 gives about 0.82 left and 0.57 right; beyond -1 or 1 a root
    // would be of a negative number.
    left_.Mix(note, time, strength * std::sqrt((1 - pan) / 2));
    right_.Mix(note, time, strength * std::sqrt((1 + pan) / 2));
  }

  std::vector<Sound> Loop(float beats, float decibels) const {
    const auto finish = [&](const Sound& channel, int seat) {
      // The echo must come before the wrap, so that its tail is part of what is wrapped. Both
      // channels get the same length, which `Save` relies on.
      return channel.Reverberated(0.2f, 1.6f, seat).Wrapped(beats * kBeatSeconds).AtLoudness(decibels);
    };
    return {finish(left_, 0), finish(right_, 1)};
  }

 private:
  Sound left_, right_;
  // Shared by all players and drawn from in playing order, so one added note changes the small
  // shifts of every note after it.
  Dice dice_{3};
};

void PlayChords(Stage& stage, float start, const Chord& chord, bool answering) {
  struct Hit {
    float beat, beats;
  };
  // The two patterns alternate by bar. The clicks in `PlayPercussion` fall on the same beats, save
  // that they leave out the first beat of an answer, so change them together.
  constexpr std::array<Hit, 3> kCall{{{0, 1.2f}, {1.5f, 0.9f}, {3, 0.7f}}};
  constexpr std::array<Hit, 3> kAnswer{{{0, 0.6f}, {1, 1.2f}, {2.5f, 1.2f}}};
  for (const Hit& hit : answering ? kAnswer : kCall) {
    float roll = 0;
    for (const float key : chord.voicing) {
      stage.Play(ElectricPiano(key, hit.beats * kBeatSeconds), start + hit.beat + roll, 0.13f, -0.35f);
      // In beats, not seconds: 0.015 is 9 ms, and the top note comes 27 ms after the lowest.
      roll += 0.015f;
    }
  }
}

void PlayBass(Stage& stage, float start, const Chord& chord) {
  // Down five semitones or up seven gives the same note an octave apart. The choice keeps the bass
  // between 38 and 50: C at 48 goes down to 43, F at 41 goes up to 48.
  const float fifth = chord.root + (chord.root > 44 ? -5.0f : 7.0f);
  stage.Play(Bass(chord.root, 1.4f * kBeatSeconds), start, 0.4f, 0);
  stage.Play(Bass(chord.root, 0.4f * kBeatSeconds), start + 1.5f, 0.25f, 0);
  stage.Play(Bass(fifth, 1.4f * kBeatSeconds), start + 2, 0.35f, 0);
  stage.Play(Bass(fifth, 0.4f * kBeatSeconds), start + 3.5f, 0.22f, 0);
}

void PlayPercussion(Stage& stage, float start, bool answering) {
  for (std::uint32_t eighth = 0; eighth < 2 * kBeatsPerBar; ++eighth) {
    // The eighth is also the seed, so the eight shakes differ within a bar and repeat in the next.
    // Those off the beat are the stronger ones.
    const Sound shake = Noise(0.12f, eighth).BandPass(6500, 1.4f).Shaped(Strike(0.018f, 0.022f)).Faded(0.001f, 0.02f);
    stage.Play(shake, start + static_cast<float>(eighth) / 2, eighth % 2 == 0 ? 0.05f : 0.085f, 0.55f);
  }
  for (const float beat : answering ? std::vector{1.0f, 2.5f} : std::vector{0.0f, 1.5f, 3.0f}) {
    stage.Play(Click(1500, 0.05f, 5), start + beat, 0.07f, -0.6f);
  }
}

void PlayBacking(Stage& stage, float start, const Changes& changes, bool withPad) {
  for (int bar = 0; bar < kBarsPerSection; ++bar) {
    const float barStart = start + static_cast<float>(bar * kBeatsPerBar);
    const Chord& chord = changes[static_cast<std::size_t>(bar)];
    const bool answering = bar % 2 == 1;
    PlayChords(stage, barStart, chord, answering);
    PlayBass(stage, barStart, chord);
    PlayPercussion(stage, barStart, answering);
    if (!withPad) continue;
    // An octave above the piano, and 4.6 beats long in a bar of 4, so each pad reaches into the
    // next chord and leaves no gap.
    for (const float key : chord.voicing) stage.Play(Pad(key + 12, 4.6f * kBeatSeconds), barStart, 0.04f, 0.4f);
  }
}

using Instrument = Sound (*)(float key, float seconds);

void PlayTune(Stage& stage, float start, std::span<const Note> tune, Instrument instrument, float gain) {
  for (const Note& note : tune) {
    // Each note gets 0.9 s beyond its written length and rings into the next; one beat becomes 1.5
    // s.
    stage.Play(instrument(note.key, 0.9f + note.beats * kBeatSeconds), start + note.beat, gain, 0.2f);
  }
}

void PlayVerse(Stage& stage, float start, std::span<const Note> ending, Instrument instrument, float gain) {
  PlayTune(stage, start, kVerseOpening, instrument, gain);
  PlayTune(stage, start, ending, instrument, gain);
}

}  // namespace

Recording Music() {
  constexpr float kSecondVerse = kBeatsPerSection;
  constexpr float kBridgeStart = 2 * kBeatsPerSection;
  constexpr float kLastVerse = 3 * kBeatsPerSection;

  Stage stage;
  PlayBacking(stage, 0, kOpenVerseChords, false);
  PlayVerse(stage, 0, kOpenEnding, Marimba, 0.36f);
  PlayBacking(stage, kSecondVerse, kClosedVerseChords, false);
  PlayVerse(stage, kSecondVerse, kClosedEnding, Marimba, 0.36f);
  PlayBacking(stage, kBridgeStart, kBridgeChords, true);
  PlayTune(stage, kBridgeStart, kBridge, Bell, 0.28f);
  PlayBacking(stage, kLastVerse, kClosedVerseChords, true);
  // The last verse has the tune twice, on marimba and bell, each softer than when it plays alone.
  PlayVerse(stage, kLastVerse, kClosedEnding, Marimba, 0.24f);
  PlayVerse(stage, kLastVerse, kClosedEnding, Bell, 0.16f);
  // Four sections make 128 beats, or 76.8 s. This length must follow the number of sections played
  // above.
  return {"BackgroundMusic", stage.Loop(4 * kBeatsPerSection, -31)};
}

}  // namespace art::sounds
