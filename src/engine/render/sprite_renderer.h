#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a tinted sprite in its node's x-y plane, unlit and from both sides. Runs with one texture are one draw call.
class SpriteRenderer : public Renderer {
 public:
  void Draw(DrawList& list, DrawStage stage) override;

  SpritePtr sprite;
  Color color{1.0f};
  MaterialPtr material;  ///< Optional: another blend or surface. The sprite stands in for its "_MainTex".
};

}  // namespace engine
