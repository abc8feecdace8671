#pragma once

#include "foundation/sound_type.h"
#include "gameplay/tool_type.h"

namespace salon {

/// How loud each kind of sound is played.
struct SoundLevels {
  static constexpr float kMenuMusic = 1.5625f;
  static constexpr float kPlayMusic = 0.625f;

  float k_VolumeMultiplier = 5;
  float k_ExpressionSoundMultiplier = 2.6f;

  float GetSoundEffectVolume(SoundType sound) const;
  float GetExpressionSoundVolume(SoundType sound) const;
  /// A tool's loop at rest, and at the moment it acts. For most tools the first is the higher.
  float GetToolSoundEffectMinVolume(ToolType tool) const;
  float GetToolSoundEffectVolume(ToolType tool) const;
};

}  // namespace salon
