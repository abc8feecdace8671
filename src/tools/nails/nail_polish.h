#pragma once

#include "tools/nails/polish_brush.h"
#include "tools/nails/reveal_tool.h"

namespace salon {

/// The single-coat polish: it is done by itself once one colour covers enough of the nail, and earns no satisfaction.
/// A scene binds either this or `NailPolishSplit` to the polish step.
class NailPolish : public RevealTool {
 public:
  PolishBrush m_Brush;
  /// Gets the mask too.
  MaterialPtr StencilMaterial;

  void OnToolStatusChanged(bool status) override;
  void OnUpdate() override { m_Brush.Animate(isApplyingMakeup); }

 private:
  void LoadLayers() override;
  void ClearMakeUp() override;
  void OpenTray() override;
  void UpdateToolBlendshapesOnMove() override { m_Brush.sway.Follow(m_Tool->Position(), isApplyingMakeup); }
  /// Bakes what the last colour has painted, and loads the brush with another.
  void SetCurrentTexture(int index);
};

}  // namespace salon
