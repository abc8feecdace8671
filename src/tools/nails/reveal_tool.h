#pragma once

#include "tools/nails/nail_painting_tool.h"

namespace salon {

/// Rubs one layer of the nail through another, and is done by itself when enough of it shows. A subclass supplies the
/// layers and the meter's target.
class RevealTool : public NailPaintingTool {
 public:
  /// The share of the target at which the step completes.
  float ToolProgressValue = 0.85f;

  void LoadLevel(const LevelData& level) override;
  void ResetTool() override;
  /// A fault before the level's textures are in place.
  void OnToolStatusChanged(bool status) override;

 protected:
  /// The bare nail is shown. Must end in `LayersReady`.
  virtual void LoadLayers() = 0;
  void LayersReady() { isAllSet = m_IsToolReady = true; }
  virtual void OpenTray() { PopulateToolChoices(RequiredSkinForStep()); }
  virtual void StepCompleted(bool autoComplete);
  virtual void UpdateToolBlendshapesOnMove() = 0;

  void MoveBrush() override;
  void OnNailHit() override { CheckForHearts(); }
  void OnProgressUpdateRecieved(float progress) override;
};

}  // namespace salon
