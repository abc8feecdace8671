#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class PosedMesh;
class Renderer;
struct MeshPose;

/// A vertex of unlit geometry that is built anew each frame: widgets, text, sprites, lines and particles.
/// It is drawn as rgb = texture.rgb * color.rgb and a = clamp(texture.a * ramp.x + ramp.y, 0, 1) * color.a.
struct FlatVertex {
  Vec3 position{0.0f};  ///< In world space.
  Vec2 uv{0.0f};
  Color32 color{255, 255, 255, 255};
  Vec2 ramp{1.0f, 0.0f};

  bool operator==(const FlatVertex&) const = default;
};

/// How flat geometry is drawn. It is never culled by its winding.
struct FlatStyle {
  TexturePtr texture = nullptr;    ///< Always clamped. Null: the material's "_MainTex", or else white.
  MaterialPtr material = nullptr;  ///< Optional surface, blend and slots.
  bool depth_test = true;
};

/// Where a picture is taken from, and in what light.
struct ViewSetup {
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
  float pixel_height = 1.0f;  ///< Real pixels, not virtual ones.
  std::optional<Color> clear_color;
  bool clear_depth = true;
  bool fine_edges = false;
  /// How far, in real pixels, a model may stray from its shape when it is drawn with fewer triangles; 0: never.
  float model_error = 0.0f;

  Vec3 to_light{-0.4f, 0.48f, -0.781f};  ///< In view space.
  Vec3 light_color{1.0f};
  Vec3 ambient_color{1.0f};
  bool shadows = false;

  /// The camera's axes in world space.
  Vec3 Right() const { return {view[0][0], view[1][0], view[2][0]}; }
  Vec3 Up() const { return {view[0][1], view[1][1], view[2][1]}; }
  Vec3 Forward() const { return {view[0][2], view[1][2], view[2][2]}; }

  bool operator==(const ViewSetup&) const = default;
};

/// One draw call.
struct DrawItem {
  bool IsBlur() const { return material && material->surface == "blur"; }
  /// Its own, and those of its material.
  std::vector<const Texture*> Textures() const;

  std::shared_ptr<const MaterialState> material;  ///< Null for plain flat geometry.
  bool clears_depth = false;                      ///< Before it is drawn.
  bool hides_all_before = false;
  std::uint64_t material_id = 0;  ///< Tells one frozen blur from another.
  std::uint64_t revision = 0;     ///< Changes with its mesh and textures.

  // Flat geometry.
  TexturePtr texture;
  bool depth_test = true;
  std::uint32_t first_index = 0;
  std::uint32_t index_count = 0;

  // A sub-mesh.
  MeshPtr mesh;
  int sub_mesh = 0;
  Mat4 world{1.0f};
  std::shared_ptr<PosedMesh> posed;  ///< With `pose`, for a deformed mesh.
  std::shared_ptr<const MeshPose> pose;
  std::optional<Bounds> shadow_bounds;  ///< In world space, when it casts a shadow.
};

/// Whether the two draw exactly the same, with textures of the same contents.
bool DrawsAlike(const DrawItem& a, const DrawItem& b);

/// A recording of all that one camera draws, in order. Recording is cheap and touches no graphics device.
class DrawList {
 public:
  explicit DrawList(const ViewSetup& view) : view_(view) {}

  const ViewSetup& View() const { return view_; }

  /// `indexes` count from the first of `vertices`. Joins the previous draw call when the style is the same.
  void AddTriangles(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indexes,
                    const FlatStyle& style);
  /// The corners go around the edge.
  void AddQuad(const std::array<FlatVertex, 4>& corners, const FlatStyle& style);
  /// A parallelogram of one colour, from its bottom left corner and its two sides.
  void AddQuad(Vec3 corner, Vec3 right, Vec3 up, const Rect& uv, Color32 color, const FlatStyle& style);
  /// A quad over the whole view, without a depth test. An `opaque` one spares drawing what came before.
  void FillView(const Color& bottom, const Color& top, const FlatStyle& style, bool opaque);
  void AddMesh(DrawItem item);

  /// Culls and sorts these renderers, whatever their layers, and draws them through all stages at this point.
  void AddRenderers(std::span<Renderer* const> renderers);
  /// What comes next is in front of all that came before. Free when no model was drawn meanwhile.
  void ClearDepth() { clear_depth_next_ = true; }

  /// The world position of a point of the view (each axis from -1 to 1), half way into its depth.
  Vec3 PointInView(Vec2 point) const;

  const std::vector<DrawItem>& Items() const { return items_; }
  const std::vector<FlatVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indexes() const { return indexes_; }

  /// True when it clears, and holds only flat geometry of plain textures, so that it can be drawn in slices.
  bool IsSliceable() const;
  /// True when it clears, and would draw exactly what `other` did.
  bool Repeats(const DrawList& other) const;
  /// For how many indexes it draws exactly what `other` did; 0 unless both are sliceable and of the same view.
  size_t SharedStart(const DrawList& other) const;
  /// A sliceable list's triangles between two indexes. Only a slice from the very start clears.
  DrawList Slice(size_t begin, size_t end) const;

 private:
  DrawItem& FlatItemFor(const FlatStyle& style);
  DrawItem& Append(DrawItem item);

  ViewSetup view_;
  std::vector<DrawItem> items_;
  std::vector<FlatVertex> vertices_;
  std::vector<std::uint32_t> indexes_;
  bool clear_depth_next_ = false;
};

}  // namespace engine
