#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/level_data.h"
#include "engine/render/texture.h"

namespace salon {

/// The shades and the four sets of masks that designs are composed from.
struct ColorsData {
  std::vector<Color> CustomShadesColors;
  std::vector<TexturePtr> m_A_masks;
  std::vector<TexturePtr> m_B_masks;
  std::vector<TexturePtr> m_C_masks;
  std::vector<TexturePtr> m_D_masks;
  /// These run in step with the masks.
  std::vector<TexturePtr> m_outline_A_masks;
  std::vector<TexturePtr> m_outline_B_masks;
  std::vector<TexturePtr> m_outline_C_masks;
  std::vector<TexturePtr> m_outline_D_masks;
};

/// Composes the pictures of a design that a level describes as lists of masks.
class CustomMakeUpCreator : public Component {
 public:
  /// What every composition starts from; as large as the masks.
  TexturePtr m_TransparentTexture;
  std::shared_ptr<const ColorsData> m_colorsData;

  /// Any name but "B", "C" and "D" means set A.
  const std::vector<TexturePtr>& GetLayerMasks(std::string_view layerName) const;
  const std::vector<TexturePtr>& GetOulineLayerMasks(std::string_view layerName) const;

  /// Each is a new copy.
  TexturePtr GetRelevantMask(const CustomMakeUpData& data) const;
  TexturePtr GetRelevantOutlineMask(const CustomMakeUpData& data) const;
  TexturePtr GetRelevantMaskGlitter(const CustomMakeUpData& data) const;

  /// One layer's masks, all in `color`, each laid over those before it.
  TexturePtr GetCustomMakeUpTextures(const LevelData& level, int layerIndex, Color color) const;
  TexturePtr GetCustomOutline(const LevelData& level, int layerIndex) const;
  std::vector<TexturePtr> GetGlitterMakeUpTexture(const std::vector<CustomMakeUpData>& customMakeUps) const;

 protected:
  TexturePtr ComposeMasks(const std::vector<DesignMask>& masks, Color color) const;
  TexturePtr ComposeOutlines(const std::vector<DesignMask>& masks) const;
};

}  // namespace salon
