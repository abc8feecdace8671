#pragma once

#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "gameplay/abstract_tool.h"
#include "gameplay/eyebrow_levels_refs.h"
#include "tools/painting/brush_stroke.h"

namespace engine {
class MeshRenderer;
}

namespace salon {

class EyeMakeUpBlending;
class SpriteProgressBar;

struct DiyMakeUpBrush {
  /// A brush with a colour of its own ignores the chosen shade, and is tinted by her skin.
  std::optional<Color> color;
  SpritePtr sprite;
  /// A stamp's size, and the stroke's lag.
  float brushSize = 0.1f;
  /// A stamp fades from this alpha in `strength` seconds, staining the skin all the while.
  float brushAlpha = 1;
  float strength = 1;
};

/// Free-hand eye make-up in one stroke, with a shade and a brush from the HUD's palette.
class DiyEyeMakeUp : public AbstractTool {
 public:
  /// In the palette's order, with one mesh each under `m_ToolModel`.
  std::vector<DiyMakeUpBrush> m_MakeBrushes;
  Ref<Node> m_ToolModel;
  MakeUpData m_MakeUpData;
  MaterialPtr m_MakeUpBrushTipMaterial;
  std::vector<MaterialPtr> ToolMaterials;
  /// The skin round the eyes, whose picture is painted on.
  MaterialPtr m_CanvasBaseSkin;
  BrushStroke m_Stroke;
  Ref<EyeMakeUpBlending> m_EyeMakeUpBlending;
  Ref<Node> Circle;
  /// Fills before a stroke may start.
  Ref<SpriteProgressBar> m_ProgressBar;
  /// An overlay of the customer in play, which may be empty, and its picture.
  Ref<MeshRenderer> m_FaceGuide;
  TexturePtr m_DefaultUVTexture;
  /// The customer's guide that is shown after a stroke.
  int maskIndex = 0;

  void SetMakeUpSprite(int index);
  void SetMakeupBrush(int index);
  /// Makes the stamps, as they are now, the whole picture.
  void UpdateSkinTexture();
  /// Whether a collider lies at that point of the stamps' container, as the mask camera sees it.
  bool PaintExist(Vec3 point) const;

  void Initialize() override;
  void LoadLevel(const LevelData&) override {}
  void ResetTool() override;
  void OnToolStatusChanged(bool) override {}
  void OnToolDrag(Vec2 delta) override;
  void OnToolMenuChoice(int menu, int index) override;

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void TakeBrushIn();
  void TakeBrushOut();
  void MoveBrush();
  void ApplyMakeUp();
  void Paint(Ref<SpriteRenderer> stamp);

  DiyMakeUpBrush m_CurrentBrush;
  Color m_brushColor = kWhite;
  TexturePtr m_DefaultSkinTexture;
  TexturePtr m_NewSkinTexture;
  Tween tweenRot;
  double lastPaintTime = 0;
  /// The touch began off the interface.
  bool isValidTouch = false;
  /// The bar has filled.
  bool isBrushReady = false;
};

}  // namespace salon
