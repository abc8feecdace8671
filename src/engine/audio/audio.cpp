/*
 * Keeps the one mixer that sound goes to together with the master gain, where both ways of opening
 * an output install their mixer through `Use`.
 */
#include "engine/audio/audio.h"

#include "engine/audio/internal/mixer.h"
#include "engine/core/log.h"
#include "engine/core/run_global.h"

namespace engine::audio {
namespace {

struct Output {
  std::shared_ptr<Mixer> mixer;
  float gain = 1;
};
RunGlobal<Output> output;

bool Use(std::shared_ptr<Mixer> mixer) {
  output.mixer = std::move(mixer);
  if (!output.mixer) LogWarning("There is no sound device: playing silently");
  SetMasterGain(output.gain);
  return output.mixer != nullptr;
}

}  // namespace

// True as well when a loopback output is already open, which then stays; `OpenLoopback` answers
// false in that case.
bool OpenDevice() { return output.mixer || Use(Mixer::OpenDevice()); }

bool OpenLoopback(int sample_rate) { return !output.mixer && Use(Mixer::OpenLoopback(sample_rate)); }

std::vector<float> RenderLoopback(int samples) {
  if (!output.mixer) throw Fault("no loopback output is open");
  return output.mixer->Render(samples);
}

void SetMasterGain(float gain) {
  // Kept even without a mixer, so that `Use` can hand it to one opened later.
  output.gain = gain;
  if (output.mixer) output.mixer->SetGain(gain);
}

std::shared_ptr<Mixer> CurrentMixer() { return output.mixer; }

}  // namespace engine::audio
