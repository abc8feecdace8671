#pragma once

#include <vector>

/// Where sound goes. A run starts without an output and is silent; an output closes when the run ends.
namespace engine::audio {

/// Opens the default sound device. Without one it logs a line, answers false and the game plays silently.
bool OpenDevice();

/// Sends the sound to `RenderLoopback` instead of a device.
bool OpenLoopback(int sample_rate);
/// Mixes the next samples of the loopback output, in one channel.
std::vector<float> RenderLoopback(int samples);

/// Multiplies the whole mix, after each source's volume has been limited to 1.
void SetMasterGain(float gain);

}  // namespace engine::audio
