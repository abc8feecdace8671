/*
 * Registers four named jobs with the workshop, each of which renders its recordings when called
 * and passes them to `Save`, which weaves their channels into one stream of samples.
 */
#include "kit/workshop.h"
#include "sounds/sounds.h"

namespace {

using art::sounds::Recording;

void Save(art::Output& output, const std::vector<Recording>& recordings) {
  for (const auto& [name, channels] : recordings) {
    std::vector<float> interleaved;
    // The first channel sets the length, so there must be at least one. Stereo comes out left,
    // right, left, right, and `at` throws if the second is shorter.
    for (std::size_t i = 0; i < channels.front().samples.size(); ++i) {
      for (const art::synth::Sound& channel : channels) interleaved.push_back(channel.samples.at(i));
    }
    output.Save("Sounds/" + name, interleaved, art::synth::kSampleRate, static_cast<int>(channels.size()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  art::Workshop workshop;
  workshop.Add("music", [](art::Output& output) { Save(output, {art::sounds::Music()}); });
  workshop.Add("voices", [](art::Output& output) { Save(output, art::sounds::Voices()); });
  workshop.Add("cues", [](art::Output& output) { Save(output, art::sounds::Cues()); });
  workshop.Add("tools", [](art::Output& output) { Save(output, art::sounds::ToolSounds()); });
  return workshop.Run(argc, argv);
}
