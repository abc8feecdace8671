#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws an unlit ribbon through points, turned to the camera. u runs along it and v across.
class LineRenderer : public Renderer {
 public:
  void Draw(DrawList& list, DrawStage stage) override;
  std::optional<Bounds> WorldBounds() const override;

  std::vector<Vec3> points;
  bool world_space = true;   ///< Otherwise the points are in the node's space.
  float width = 0.02f;       ///< In world units.
  float tile_length = 0.0f;  ///< World length of one repeat of the texture; 0 stretches it over the whole line.
  Color color{1.0f};
  MaterialPtr material;  ///< Optional; see `Material::CreateUnlit`.

 private:
  std::vector<Vec3> WorldPoints() const;
};

}  // namespace engine
