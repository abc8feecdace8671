#pragma once

#include <string>
#include <vector>

#include "kit/synth.h"

namespace art::sounds {

/// A finished clip: one channel, or left and right.
///
/// The game plays each kind of sound at a fixed gain, and those gains span 400 to 1. So every recipe states its
/// loudness: what is played loud is made quiet, and what is played faintly is made at full scale.
struct Recording {
  std::string name;  ///< Under "Sounds/".
  std::vector<synth::Sound> channels;
};

/// The loudness to ask for when a clip should be as loud as it can be.
inline constexpr float kFullScale = 0;

Recording Music();
std::vector<Recording> Cues();
std::vector<Recording> Voices();
std::vector<Recording> ToolSounds();

}  // namespace art::sounds
