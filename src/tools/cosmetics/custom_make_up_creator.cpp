/*
 * Builds make-up pictures by stacking masks that a level names by set letter and number. The
 * letter picks a list, the number an entry in it, and the compose methods blend copies of those
 * entries one after another onto m_TransparentTexture. An outline is found with the same number as
 * its mask, so the two lists of a set must keep the same order.
 */
#include "tools/cosmetics/custom_make_up_creator.h"

#include "foundation/texture_helper.h"
#include "tools/cosmetics/designs.h"

namespace salon {

const std::vector<TexturePtr>& CustomMakeUpCreator::GetLayerMasks(std::string_view layerName) const {
  if (layerName == "B") return m_colorsData->m_B_masks;
  if (layerName == "C") return m_colorsData->m_C_masks;
  return layerName == "D" ? m_colorsData->m_D_masks : m_colorsData->m_A_masks;
}

const std::vector<TexturePtr>& CustomMakeUpCreator::GetOulineLayerMasks(std::string_view layerName) const {
  if (layerName == "B") return m_colorsData->m_outline_B_masks;
  if (layerName == "C") return m_colorsData->m_outline_C_masks;
  return layerName == "D" ? m_colorsData->m_outline_D_masks : m_colorsData->m_outline_A_masks;
}

TexturePtr CustomMakeUpCreator::GetRelevantMask(const CustomMakeUpData& data) const {
  // A copy, so that changes to the result leave the shared mask alone; a number outside the set
  // throws from at.
  return TextureHelper::CreateCopy(GetLayerMasks(data.layerName).at(data.maskNumber));
}

TexturePtr CustomMakeUpCreator::GetRelevantOutlineMask(const CustomMakeUpData& data) const {
  return TextureHelper::CreateCopy(GetOulineLayerMasks(data.layerName).at(data.maskNumber));
}

TexturePtr CustomMakeUpCreator::GetRelevantMaskGlitter(const CustomMakeUpData& data) const {
  return TextureHelper::CreateCopyAndFormat(GetLayerMasks(data.layerName).at(data.maskNumber));
}

TexturePtr CustomMakeUpCreator::ComposeMasks(const std::vector<DesignMask>& masks, Color color) const {
  // With no masks the shared transparent texture itself is returned, not a copy, so the caller
  // must not draw on it.
  TexturePtr picture = m_TransparentTexture;
  for (const DesignMask& mask : masks) {
    // The order of the list matters, since a later mask covers an earlier one where they overlap.
    picture = ImageHelpers::AlphaBlendWithNewTexture(picture, Recolored(*GetRelevantMask(mask), color));
  }
  return picture;
}

TexturePtr CustomMakeUpCreator::ComposeOutlines(const std::vector<DesignMask>& masks) const {
  TexturePtr picture = m_TransparentTexture;
  for (const DesignMask& mask : masks)
    picture = ImageHelpers::AlphaBlendWithNewTexture(picture, GetRelevantOutlineMask(mask));
  return picture;
}

TexturePtr CustomMakeUpCreator::GetCustomMakeUpTextures(const LevelData& level, int layerIndex, Color color) const {
  return ComposeMasks(level.m_CustomMakeUpData.at(layerIndex), color);
}

TexturePtr CustomMakeUpCreator::GetCustomOutline(const LevelData& level, int layerIndex) const {
  return ComposeOutlines(level.m_CustomMakeUpData.at(layerIndex));
}

std::vector<TexturePtr> CustomMakeUpCreator::GetGlitterMakeUpTexture(
    const std::vector<CustomMakeUpData>& customMakeUps) const {
  std::vector<TexturePtr> masks;
  masks.reserve(customMakeUps.size());
  for (const CustomMakeUpData& data : customMakeUps) masks.push_back(GetRelevantMaskGlitter(data));
  return masks;
}

}  // namespace salon
