#pragma once

#include "tools/nails/nail_polish_split.h"

namespace salon {

/// Paints through the holes of one sticker after another, each of which has its own wished colour.
class NailPolishStencil : public NailPolishSplit {
 public:
  /// Of the sticker on the customer's nail.
  MaterialPtr StencilStickerMaterial;

  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;

 private:
  const StencilSetData& Design() const;
  int TotalStencils() const { return static_cast<int>(Design().StencilTextureRefs.size()); }
  const ResourcesTexture2D& Hole() const { return Design().StencilTextureRefs.at(currentStencil); }

  int WishedPolish() const override { return Design().NailPolishColors.at(currentStencil); }
  std::vector<int> WishedPolishes() const override { return Design().NailPolishColors; }
  void ClearMakeUp() override;
  void LoadDesign(Done done) override;
  void SetCurrentDesignOnNail() override;
  /// Finishes the sticker, and after the last one the step.
  void StepCompleted(bool autoComplete) override;
  void LayCleanSticker() const;
  static void PeelSticker();
  Routine ChangeStencilStep();

  int currentStencil = 0;
  /// The whole picture of the polish on the brush, which also smears the sticker.
  TexturePtr currentNailPolishTexture;
  TexturePtr _stencilStickerOfNailShape;
};

}  // namespace salon
