#pragma once

#include <array>

#include "tools/cosmetics/eye_make_up.h"

namespace salon {

/// Draws a line on the face's second layer, over any shadow. The HUD's wheel changes the style.
class EyeLiner : public EyeMakeUp {
 public:
  /// Shows a ghost of the current style, on an object of the customer in play.
  MaterialPtr m_HeadOverlayMaterial;
  Ref<Node> m_HeadOverlayObject;
  /// Each is shown when its side is complete.
  std::array<Ref<Node>, 2> masksPerSide;

  /// Starts over in another style, counted from 0. The outline stays that of her wish.
  void OnEyeLinerChanged(int index);

  void LoadLevel(const LevelData& level) override;
  void OnToolStatusChanged(bool status) override;

 protected:
  void OnProgressUpdateRecieved(float coverage) override;
  const char* MaskSlot() const override { return "_Mask2"; }
  void BindDesign() const override;

 private:
  void StepCompleted(bool autoComplete);

  TexturePtr m_OutlileTexture;
};

}  // namespace salon
