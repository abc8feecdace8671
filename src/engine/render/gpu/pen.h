#pragma once

#include <array>
#include <list>

#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"
#include "engine/render/gpu/device.h"
#include "engine/render/gpu/kept_models.h"
#include "engine/render/gpu/shaders.h"

namespace engine::gpu {

/// What the soft shadow of a camera's casters falls on.
struct Shadow {
  const Image* map = nullptr;  ///< Null when nothing casts one.
  Mat4 from_view{1.0f};        ///< To the map's texture coordinates, and the depth along the light.
  /// Where it may darken anything, in the light's space, and the way there from the world.
  ShadowReach reach;
  Mat4 world_to_light{1.0f};
};

/// What the painter knows of the target while an item is drawn.
struct TargetState {
  glm::ivec2 size{1};
  Rect band;               ///< The pixels of the target that are drawn now: all of them, or a photo's tile.
  bool has_depth = false;  ///< Something has written depth since it was last cleared.
  bool multisampled = false;
  Shadow shadow;
  const Image* blurred_screen = nullptr;
};

/// How much of an item is worth drawing.
struct VisiblePart {
  struct Indexes {
    size_t first = 0;
    size_t count = 0;
  };

  static VisiblePart Nothing() { return {.indexes = Indexes{}}; }
  bool IsEmpty() const { return indexes && indexes->count == 0; }

  std::optional<Indexes> indexes;  ///< Into those given to `LoadVisibleIndexes`. Without them, all its triangles.
  std::optional<std::vector<Rect>> areas;  ///< In pixels. Without them, anywhere.
  /// How many of `indexes` come first that the shadow may darken, if they were sorted out. The rest are drawn without
  /// its look-up.
  std::optional<size_t> in_shadow;
};

/// Issues single draw calls into whatever target is bound.
class Pen {
 public:
  Pen();

  /// Brings the textures and the mesh of `item` up to date, which may bind another target.
  void Prepare(const DrawItem& item);
  /// Then what its surface bakes of those textures, which binds another target.
  void Bake(const DrawItem& item);
  /// Makes the flat geometry of `list` the one that `Draw` uses.
  void LoadFlatGeometry(const DrawList& list);
  void LoadVisibleIndexes(std::span<const std::uint32_t> indexes);
  void Draw(const DrawItem& item, const ViewSetup& view, const TargetState& state, const VisiblePart& part);
  /// Adds a mesh to a shadow map.
  void DrawShadowCaster(const DrawItem& item, const Mat4& world_to_map);
  /// Covers the target with `source`, smeared along `step` (in texture coordinates); a step of zero copies it.
  void Smear(const Image& source, Vec2 step);
  /// Covers the target with `source`, with its stepped edges smoothed by FXAA.
  void SmoothEdges(const Image& source);

  /// Whether the item's surface moves its vertices.
  bool Displaces(const DrawItem& item) { return shaders_.Surface(item.material->surface).displaces; }

  void ReleaseIdlePrograms() { shaders_.ReleaseIdlePrograms(); }

  FrameStatistics statistics;

 private:
  struct Baked {
    struct Input {
      TexturePtr texture;
      std::uint64_t revision = 0;
      Vec4 placement;

      bool operator==(const Input&) const = default;
    };

    const SurfaceSource* surface = nullptr;
    std::vector<Input> inputs;
    Image image;
    std::int64_t frame = 0;  ///< When it was last needed.
  };

  /// With `shadowed`, whether the triangles drawn are among those that the shadow may darken.
  void DrawPart(const DrawItem& item, const ViewSetup& view, const TargetState& state, const VisiblePart& part,
                std::optional<bool> shadowed);
  const Program& UseProgram(const DrawItem& item, const MaterialState& material, const ViewSetup& view,
                            const TargetState& state, std::optional<bool> shadowed);
  const Program& UseVariant(Variant variant, const DrawItem& item, const MaterialState& material);
  /// What the surface's `Bake` makes of the item's textures. It may bind another target.
  const Image& BakedFor(const DrawItem& item, const SurfaceSource& surface);
  void CoverTarget();
  void BindImage(int unit, const Image& image, Texture::Wrap wrap);
  void DrawSubMesh(const DrawItem& item, const VisiblePart& part, const Rect& band);
  void DrawTriangles(size_t first_index, size_t index_count, const VisiblePart& part, const Rect& band);

  ShaderLibrary shaders_;
  std::list<Baked> baked_;
  MaterialState plain_flat_{.shading = Shading::Unlit, .blend = Blend::Alpha};
  std::array<Handle, 4> samplers_;
  Handle no_vertices_{Handle::Kind::VertexArray};
  Handle flat_array_{Handle::Kind::VertexArray};
  Handle flat_vertices_{Handle::Kind::Buffer};
  Handle flat_indexes_{Handle::Kind::Buffer};
  Handle visible_indexes_{Handle::Kind::Buffer};
};

/// The mesh of `item` in its pose.
const Mesh& ShapeOf(const DrawItem& item);
/// Whether drawing `item` changes the depth buffer.
bool WritesDepth(const DrawItem& item);

}  // namespace engine::gpu
