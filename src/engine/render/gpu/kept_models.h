#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu/device.h"

namespace engine::gpu {

/// What a picture's models are painted over, and from where.
struct Ground {
  /// Whether the two give the same pixels and depths before any model is painted.
  bool Matches(const Ground& other) const;

  ViewSetup view;
  glm::ivec2 size{0};
  int samples = 0;
  std::vector<DrawItem> items;      ///< Flat geometry painted before the models, such as an opaque backdrop.
  std::vector<FlatVertex> corners;  ///< Of their triangles, in order.
};

/// Whether the two throw the same shadow.
bool CastAlike(std::span<const DrawItem> a, std::span<const DrawItem> b);

/// From the view's space to the light's, looking along the light.
Mat4 ViewToLight(const ViewSetup& view);

/// The box in the light's space around the shadow casters among `items`.
Bounds OutlineOf(std::span<const DrawItem> items, const Mat4& world_to_light);

/// Where the shadow of some casters may darken what it falls on: across the light, and how far along it.
struct ShadowReach {
  /// Whether it may darken anything in this box of the light's space. Outside it across the light, the shadow map
  /// holds nothing; beyond `farthest`, the shadow has faded out.
  bool Meets(const Bounds& in_light) const;
  /// The same for the triangles of a sub-mesh placed in the light's space by `to_light`, each on its own, where what
  /// it may darken of one is only the part that lies across the casters' outline.
  bool MeetsShape(const Mesh& mesh, int sub_mesh, const Mat4& to_light) const;
  /// The box in the light's space around what it may darken of those triangles; empty if nothing.
  Bounds Darkened(const Mesh& mesh, int sub_mesh, const Mat4& to_light) const;
  /// Moves the triangles among `indexes` (three vertexes of `mesh` each) that it may darken to the front, each lot
  /// in its order, and returns how many indexes those take.
  size_t PutMetFirst(std::span<std::uint32_t> indexes, const Mesh& mesh, const Mat4& to_light) const;

  bool cast = false;  ///< Whether there are casters, and so a shadow map at all.
  Rect across;
  float farthest = std::numeric_limits<float>::infinity();

 private:
  /// With `any`, it stops at the first triangle that it may darken.
  Bounds Darken(const Mesh& mesh, int sub_mesh, const Mat4& to_light, bool any) const;
  /// The box in the light's space around what it may darken of a triangle with these corners there; empty if nothing.
  Bounds DarkenedOf(const std::array<Vec3, 3>& corners) const;
};

/// The casters' outline across the light, widened by `spread` times their longest side, and reaching `depth` times
/// that side beyond their middle along the light.
ShadowReach ReachOf(std::span<const DrawItem> casters, const Mat4& world_to_light, float spread, float depth);

/// For each of `now`, the number of an item of `before` that draws exactly like it, each taken once, if any.
std::vector<std::optional<size_t>> MatchAlike(std::span<const DrawItem> before, std::span<const DrawItem* const> now);

/// Opaque models of the screen that were drawn just the same in the frame before, painted once with their depth into a
/// workspace of their own. A frame then starts from a copy of it and paints only the models that changed.
struct KeptModels {
  std::optional<Workspace> workspace;
  /// A copy of `workspace` for the next frame to start from, made while the frame before was drawn, when the game's
  /// thread would only wait for the rasteriser.
  std::optional<Workspace> copy;
  bool copy_is_current = false;  ///< Whether `copy` holds what `workspace` holds now.
  Ground ground;
  std::vector<DrawItem> models;  ///< What it holds.
  /// The pixels that each of them may cover, if that could be told when they were painted.
  std::vector<std::optional<Rect>> pixels;
  std::vector<DrawItem> casters;  ///< Of the shadow that some of them receive; empty if none does.
  std::int64_t frame = 0;         ///< When it was last used, or hidden by a blur of the whole screen.
  int left_out = 0;               ///< Paintings in a row that had steady models that it does not hold.

  /// Forgets what it holds, but not the memory for it, which the next models would only make again.
  void Forget() { *this = {.workspace = std::move(workspace), .copy = std::move(copy), .frame = frame}; }
};

}  // namespace engine::gpu
