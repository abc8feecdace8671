#pragma once

#include "tools/cosmetics/custom_make_up_creator.h"

namespace salon {

/// Composes nail designs from the same sets of masks, and the same layers of a level, as make-up is composed from.
class CustomNailPolishCreator : public CustomMakeUpCreator {
 public:
  /// One layer's masks, all in `color`, each laid over those before it.
  TexturePtr GetCustomNailPolishTextures(const LevelData& level, int layerIndex, Color color) const {
    return ComposeMasks(level.m_CustomMakeUpData.at(layerIndex), color);
  }
};

}  // namespace salon
