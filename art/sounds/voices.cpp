// What customers say. One source plays them all, so each line is short; every kind comes in three takes.
#include <array>
#include <string>

#include "kit/synth_instruments.h"
#include "sounds/sounds.h"

namespace art::sounds {
namespace {

using namespace synth;
using Line = std::vector<VocalPoint>;

/// How one take differs from the line as written.
struct Take {
  // Both are factors. A pace above 1 is slower, since it stretches the times: `Ow` ends at 0.4 s
  // as written, at about 0.35 s in the second take and 0.44 s in the third.
  float pitch, pace;
};
constexpr std::array<Take, 3> kTakes{{{1, 1}, {1.1f, 0.88f}, {0.92f, 1.1f}}};

// The line is taken by value because it is rescaled in place. A point at time 0 stays there, so
// every take starts at once.
Sound Perform(Line line, const Take& take) {
  for (VocalPoint& point : line) {
    point.hertz *= take.pitch;
    point.time *= take.pace;
  }
  return Sing(line);
}

Sound Ow(const Take& take) {
  // A point gives time, vowel and pitch first. The fourth value is 0 at both ends of every line in
  // this file, and the times only go up.
  return Perform({{0, kAh, 340, 0, 0.2f},
                  {0.03f, kAh, 430, 1},
                  {0.14f, kAh, 410, 1},
                  {0.27f, kOh, 320, 0.7f},
                  {0.4f, kOo, 255, 0}},
                 take);
}

Sound Ooh(const Take& take) {
  return Perform({{0, kOo, 350, 0, 0.1f}, {0.03f, kOo, 440, 1}, {0.11f, kOh, 420, 0.8f}, {0.22f, kOo, 330, 0, 0.1f}},
                 take);
}

Sound Yelp(const Take& take) {
  return Perform({{0, kUh, 380, 0, 0.5f},
                  {0.04f, kAh, 500, 1, 0.15f},
                  {0.16f, kAh, 520, 0.9f, 0.1f},
                  {0.3f, kUh, 370, 0.4f, 0.3f},
                  {0.42f, kUh, 320, 0}},
                 take);
}

Sound Hum(const Take& take) {
  return Perform(
      {{0, kMm, 235, 0}, {0.08f, kMm, 250, 0.8f}, {0.3f, kMm, 350, 1}, {0.58f, kMm, 262, 0.7f}, {0.75f, kMm, 235, 0}},
      take);
}

Sound Woohoo(const Take& take) {
  // The fourth value drops to 0.05 at 0.26 s and parts the two syllables; the second then leaps
  // from 440 to 590.
  return Perform({{0, kOo, 290, 0},
                  {0.06f, kOo, 350, 0.8f},
                  {0.19f, kOo, 440, 0.9f},
                  {0.26f, kOo, 440, 0.05f, 0.6f},
                  {0.34f, kOh, 590, 1, 0.1f},
                  {0.52f, kOo, 560, 0.9f},
                  {0.76f, kOo, 400, 0}},
                 take);
}

Sound Wow(const Take& take) {
  return Perform({{0, kOo, 240, 0},
                  {0.08f, kOo, 270, 0.55f},
                  {0.22f, kAh, 390, 1},
                  {0.4f, kAh, 350, 0.95f},
                  {0.56f, kOh, 275, 0.6f},
                  {0.72f, kOo, 235, 0}},
                 take);
}

Sound Huff(const Take& take) {
  // Two puffs, with the fourth value at 0 from 0.17 to 0.22 s between them. The second is lower
  // and sinks further.
  return Perform({{0, kUh, 270, 0, 0.3f},
                  {0.04f, kUh, 290, 1},
                  {0.13f, kUh, 275, 0.8f},
                  {0.17f, kMm, 250, 0},
                  {0.22f, kUh, 240, 0, 0.2f},
                  {0.26f, kUh, 232, 1},
                  {0.38f, kUh, 200, 0.7f, 0.2f},
                  {0.5f, kMm, 180, 0}},
                 take);
}

Sound Kiss(const Take& take) {
  Sound kiss = Perform({{0, kMm, 270, 0},
                        {0.05f, kMm, 290, 0.5f},
                        {0.17f, kMm, 340, 0.5f},
                        {0.21f, kOo, 380, 0.3f},
                        {0.29f, kAh, 420, 0.9f},
                        {0.46f, kAh, 340, 0, 0.15f}},
                       take);
  // `Perform` scales only the points of the line, so the smack has to be scaled by hand to stay
  // between the closed lips at 0.17 and the open vowel at 0.21. At a pace of 1.1 it falls at 0.209
  // s.
  const float lipsPart = 0.19f * take.pace;
  return kiss.Mix(Click(3000, 0.03f, 1), lipsPart, 0.9f).Mix(Bubble(1500), lipsPart, 0.5f);
}

}  // namespace

std::vector<Recording> Voices() {
  struct Kind {
    const char* name;
    Sound (*line)(const Take&);
    float decibels;
  };
  // The level belongs to the kind, so its three takes come out equally loud.
  constexpr Kind kKinds[] = {{"FemaleOw", Ow, -11},    {"FemaleOwLite", Ooh, -32},   {"FemalePain", Yelp, -25},
                             {"FemaleMmmm", Hum, -12}, {"FemaleWoohoo", Woohoo, -6}, {"FemaleWow", Wow, -25},
                             {"Angry", Huff, -11},     {"FemaleKiss", Kiss, -23}};
  std::vector<Recording> clips;
  for (const Kind& kind : kKinds) {
    int number = 0;
    for (const Take& take : kTakes) {
      // Echo first, then the fade, so that the tail is what fades out. Loudness is set after both.
      const Sound line = kind.line(take).Reverberated(0.06f, 0.25f).Faded(0.001f, 0.05f);
      // Numbers start at 1 for each kind, giving `FemaleOw1` to `FemaleOw3`. A new entry in
      // `kTakes` adds one clip to every kind.
      clips.push_back({kind.name + std::to_string(++number), {line.AtLoudness(kind.decibels)}});
    }
  }
  return clips;
}

}  // namespace art::sounds
