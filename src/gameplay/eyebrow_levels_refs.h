#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "foundation/prelude.h"

namespace salon {

struct MakeUpData {
  std::vector<Color> m_MakeUpShades;
};

/// A design in layers; the three lists run in step.
struct EyeMakeupSplittedData {
  std::vector<TexturePtr> m_TexturesSplitted;
  std::vector<TexturePtr> m_Filled;
  std::vector<Color> m_ParticleColors;
};
using EyeMakeupCleanerData = EyeMakeupSplittedData;

struct EyemakeupStencilData {
  std::vector<TexturePtr> m_TexturesStencils;
  std::vector<Color> m_ParticleColors;
  std::vector<SpritePtr> m_Images;
  float m_CurrentPositionX = 0;
  float m_CurrentRotationY = 0;
};

/// The art that a level can ask for by number. Each tool's builder fills in the lists that its tool reads.
struct EyebrowLevelsRefs {
  /// Templates of the untrimmed and the trimmed eyebrows, in step. Entry 0 is used only when it is the only one.
  std::vector<Ref<Node>> RawEyebrows;
  std::vector<Ref<Node>> FinalEyebrows;

  std::vector<TexturePtr> EyeMakeUps;
  std::vector<TexturePtr> VIPEyeMakeUps;
  std::vector<EyeMakeupSplittedData> EyeMakeupSplitted;
  std::vector<EyemakeupStencilData> EyemakeupStencils;
  std::vector<EyeMakeupCleanerData> CleaningData;
  /// The three eyeliner lists run in step.
  std::vector<TexturePtr> EyeLiners;
  std::vector<TexturePtr> EyeLinerMasks;
  std::vector<SpritePtr> EyeLinerThumbnails;
  std::vector<MakeUpData> MakeUpsData;
  /// At least eight, best sorted by hue.
  std::vector<Color> MakeupColors;

  std::vector<TexturePtr> FaceMasks;
  std::vector<TexturePtr> FaceMaskTubeTextures;
  std::vector<TexturePtr> VIPFaceMasks;
  std::vector<TexturePtr> VIPFaceMaskTubeTextures;
  std::vector<TexturePtr> Pimples;
  std::vector<TexturePtr> VIPPimples;
  std::vector<TexturePtr> VIPMalePimples;
  std::vector<TexturePtr> FaceHairs;
  TexturePtr FaceSprayMask;
  std::vector<Color> VipHairSprayColor;
  std::vector<Color> VipHairOverlayColor;

  std::vector<TexturePtr> LegWax;
  std::vector<TexturePtr> LegDirt;

  /// `index` wraps. An entry without shades gets new ones at every call.
  MakeUpData GetMakeUpData(int index) const;
  /// Four to eight shades, one from each of as many equal slices of `MakeupColors`.
  std::vector<Color> GenerateMakeupShades() const;
  /// Replaces `MakeupColors` by the hexadecimal codes in the first column of a comma-separated asset.
  void LoadColorFromCSV(std::string_view path);
};

}  // namespace salon
