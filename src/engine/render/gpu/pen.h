#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/shaders.h"

namespace engine::gpu {

/// What the soft shadow of a camera's casters falls on.
struct Shadow {
  const Image* map = nullptr;  ///< Null when nothing casts one.
  Mat4 from_view{1.0f};        ///< To the map's texture coordinates, and the depth along the light.
};

/// What the painter knows of the target while an item is drawn.
struct TargetState {
  glm::ivec2 size{1};
  bool has_depth = false;  ///< Something has written depth since it was last cleared.
  bool multisampled = false;
  Shadow shadow;
  const Image* blurred_screen = nullptr;
};

/// Issues single draw calls into whatever target is bound.
class Pen {
 public:
  Pen();

  /// Makes the flat geometry of `list` the one that `Draw` uses.
  void LoadFlatGeometry(const DrawList& list);
  void Draw(const DrawItem& item, const ViewSetup& view, const TargetState& state);
  /// Adds a mesh to a shadow map.
  void DrawShadowCaster(const DrawItem& item, const Mat4& world_to_map);
  /// Covers the target with `source`, smeared along `step` (in texture coordinates); a step of zero copies it.
  void Smear(const Image& source, Vec2 step);

  FrameStatistics statistics;

 private:
  const Program& UseProgram(const DrawItem& item, const MaterialState& material, const TargetState& state);
  void BindImage(int unit, const Image& image, Texture::Wrap wrap);
  void DrawSubMesh(const DrawItem& item);
  void DrawTriangles(size_t first_index, size_t index_count);

  ShaderLibrary shaders_;
  MaterialState plain_flat_{.shading = Shading::Unlit, .blend = Blend::Alpha};
  std::array<Handle, 4> samplers_;
  Handle no_vertices_{Handle::Kind::VertexArray};
  Handle flat_array_{Handle::Kind::VertexArray};
  Handle flat_vertices_{Handle::Kind::Buffer};
  Handle flat_indexes_{Handle::Kind::Buffer};
};

/// Whether drawing `item` changes the depth buffer.
bool WritesDepth(const DrawItem& item);

}  // namespace engine::gpu
