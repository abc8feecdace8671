#pragma once

#include <vector>

#include "tools/cosmetics/make_up_brush.h"

namespace salon {

/// A brush that works through the layers of a design, one after the other. The player may confirm a layer that is
/// nearly done with the next-step button.
class LayeredMakeUp : public MakeUpBrush {
 public:
  static constexpr float kDefaultScale = 0.69642f;

  /// The shapes of `m_brushMesh` that give each layer other bristles.
  std::vector<int> m_brushVariationBlends;
  /// What the brush leans against, when it follows a surface.
  LayerMask _layerMask = 0;

  /// The layer being painted, from 0.
  int Layer() const { return m_CurrentMakeupTexIndex; }

  void ResetTool() override;
  void OnToolStatusChanged(bool status) override;

 protected:
  /// `autoComplete` means that the button was pressed.
  virtual void StepCompleted(bool autoComplete) = 0;
  /// Also stands the brush up.
  virtual void SetModelScale(float scale);
  void MoveBrush() override;

  /// Makes `skin` what a reset shows and what layers are baked on.
  void TakeSkin(TexturePtr skin);
  /// Paints the whole of the current layer into the skin.
  void BakeLayer();
  /// Shows the skin with the finished layers, which a reset hides.
  void ShowFinishedLayers() const;
  /// Starts a layer: its target, its powder and its place on the face.
  void BeginLayer(TexturePtr design);
  /// Shows the current layer's guide, if the design has guides.
  void ShowOutline() const;
  bool IsLastLayer() const { return m_CurrentMakeupTexIndex + 1 >= std::ssize(m_DefaultUVTextureList); }
  /// Celebrates the current layer, and begins the next with `design` while the brush goes back to its start.
  void AdvanceLayer(TexturePtr design);
  /// -1 gives the plain bristles.
  void SetBrushShape(int index);
  /// Follows the finger, leaning on whatever of `_layerMask` lies under the tool.
  void MoveOverSurface();

  std::vector<TexturePtr> m_DefaultUVTextureList;
  std::vector<TexturePtr> m_SolidTextureList;
  std::vector<Color> m_MakeUpParticlesColorList;
  int m_CurrentMakeupTexIndex = 0;

 private:
  TexturePtr m_DefaultSkinTexture;
  /// With the finished layers.
  TexturePtr m_NewSkinTexture;
};

}  // namespace salon
