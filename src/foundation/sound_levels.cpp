/*
 * Turns a kind of sound or a tool into a playing volume: a switch gives the base level, and the
 * public method multiplies it by a factor kept in the struct. Effects and tools share one factor
 * and voices have their own, so changing one leaves the other alone.
 */
#include "foundation/sound_levels.h"

namespace salon {
namespace {

// The level of a kind that its switch does not name; at the default factor of 5 such an effect
// plays at 0.125.
constexpr float kUsualLevel = 0.025f;

// The table below fills this by position, resting first: {0.05, 0.1} means 0.25 at rest and 0.5 in
// action at a factor of 5.
struct ToolLevel {
  float resting;
  float action;
};

// clang-format off
float EffectLevel(SoundType sound) {
  switch (sound) {
    case SoundType::SceneTransition: return 0.0025f;
    case SoundType::Confetti:        return 0.005f;
    case SoundType::GameLaunch:      return 0.01f;
    case SoundType::ButtonClick:
    case SoundType::ToolComplete:    return 0.05f;
    case SoundType::ImageCapture:    return 0.07f;
    case SoundType::MaskPeelOff:     return 0.1f;
    case SoundType::ToolChange:      return 0.3f;
    default:                         return kUsualLevel;
  }
}

float ExpressionLevel(SoundType sound) {
  switch (sound) {
    case SoundType::FemaleWoohoo: return 0.02f;
    case SoundType::FemaleOw:
    case SoundType::Angry:        return 0.04f;
    case SoundType::FemaleMmmm:   return 0.05f;
    case SoundType::FemaleKiss:   return 0.15f;
    case SoundType::FemaleWow:
    case SoundType::FemalePain:   return 0.2f;
    case SoundType::FemaleOwLite: return 1;
    default:                      return kUsualLevel;
  }
}

ToolLevel LevelOf(ToolType tool) {
  switch (tool) {
    case ToolType::Tool13_DisinfectantSpray: return {0.02f, 0.05f};
    // Acts more quietly than it rests: 0.5 against 1.5 at a factor of 5.
    case ToolType::Tool19_LegWaxing:         return {0.3f, 0.1f};
    case ToolType::Tool21_NailCutter:        return {0.8f, kUsualLevel};
    case ToolType::Tool22_NailFiler:         return {0.3f, kUsualLevel};
    case ToolType::Tool25_NailBuff:          return {0.05f, 0.1f};
    case ToolType::Tool29_FishPedicure:      return {0.007f, 0.0125f};
    default:                                 return {1, kUsualLevel};
  }
}
// clang-format on

}  // namespace

float SoundLevels::GetSoundEffectVolume(SoundType sound) const { return EffectLevel(sound) * k_VolumeMultiplier; }

float SoundLevels::GetExpressionSoundVolume(SoundType sound) const {
  return ExpressionLevel(sound) * k_ExpressionSoundMultiplier;
}

float SoundLevels::GetToolSoundEffectMinVolume(ToolType tool) const {
  return LevelOf(tool).resting * k_VolumeMultiplier;
}

float SoundLevels::GetToolSoundEffectVolume(ToolType tool) const { return LevelOf(tool).action * k_VolumeMultiplier; }

}  // namespace salon
