#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "foundation/sound_type.h"
#include "gameplay/tool_type.h"

namespace salon {

/// The clips of every sound.
struct SoundsData {
  static constexpr const char* kPath = "Data/Sounds";

  std::map<SoundType, engine::AudioClipPtr> m_SoundEffectArray;
  /// Kinds with several clips: the coins and the voices.
  std::map<SoundType, std::vector<engine::AudioClipPtr>> m_MultiSoundEffectArray;
  /// For each tool, the clips of which one is its loop.
  std::map<ToolType, std::vector<engine::AudioClipPtr>> m_ToolSoundEffects;
  /// Brings the whole mix up to a comfortable level: most kinds are played at a small fraction of full scale.
  float m_MasterGain = 1;
};

}  // namespace salon
