#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

/// Fills the view of the cameras that see its layer, behind all else they draw: a gradient times a picture.
/// While it is opaque, the cameras below are not drawn at all.
class Backdrop : public Renderer {
 public:
  void Draw(DrawList& list, DrawStage stage) override;

  Color top{1.0f};
  Color bottom{1.0f};
  TexturePtr picture;  ///< Optional, and opaque; stretched over the view.
};

/// Blurs what the cameras below have drawn, behind all else that the cameras which see its layer draw.
class BlurBackdrop : public Renderer {
 public:
  void Draw(DrawList& list, DrawStage stage) override;

  float size = 4.0f;  ///< See `CreateBlurMaterial`.
  Color veil{0.0f};   ///< Laid over the blur by its alpha.
  /// Keeps the picture of its first frame for as long as it is shown, which spares drawing the cameras below.
  bool frozen = true;

 private:
  MaterialPtr material_;
};

/// For a widget that shows a blur of all that was drawn before it, times the widget's colour.
/// Slots: "_Size" (0 is sharp; 4 spreads over about a fiftieth of the screen's height) and "_Veil" (a colour).
MaterialPtr CreateBlurMaterial(float size, bool frozen);

/// Shades the corners of the picture of the camera on its node.
class Vignette : public Renderer {
 public:
  void Draw(DrawList& list, DrawStage stage) override;
  bool IsSeenBy(const Camera& camera) const override;

  Color color{0.42f, 0.2f, 0.42f, 0.16f};  ///< At the corners.
};

/// On a camera's node: eight samples a pixel instead of four, or FXAA where the quality level has none.
class FineEdges : public Component {};

}  // namespace engine
