#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine::gpu {

/// Finds the triangles of a view that can be seen.
///
/// A software rasteriser sets up triangles on one thread, and when it multisamples it shades hidden pixels too. So
/// those that face away, lie outside the view or are behind solid things never reach it. Solid things are drawn here
/// first, into a coarse depth buffer of tiles with sixteen samples each.
class Culler {
 public:
  /// Forgets all meshes and starts a view of `size` pixels.
  void Begin(const ViewSetup& view, glm::ivec2 size);
  /// Takes a sub-mesh, as `mesh` poses it. An opaque one hides what is behind it.
  void Add(const DrawItem& item, const Mesh& mesh);

  /// These are for when all have been added. Appends the vertex indexes of what can be seen of the sub-mesh that
  /// was added as `number`, from 0.
  void AppendVisible(size_t number, std::vector<std::uint32_t>& indexes) const;
  /// A few rectangles of pixels, outside which all is covered by opaque meshes.
  std::vector<Rect> Uncovered() const;
  /// For a sub-mesh of a few large triangles, rectangles that hold all that can be seen of it, if that saves much.
  std::optional<std::vector<Rect>> VisibleAreas(size_t number) const;

 private:
  static constexpr int kTileSamples = 16;
  using Tile = std::array<float, kTileSamples>;

  struct Corner {
    Vec2 place;        ///< In tiles.
    float depth;       ///< Along the view.
    float near_depth;  ///< A little nearer, so that the bottom of a hollow is not hidden by its own sides.
    unsigned outside;  ///< A bit for each plane of the view that it lies beyond.
  };
  struct Candidate {
    std::array<std::uint32_t, 3> vertices;
    float near_depth;
    glm::u8vec2 first_tile, last_tile;
  };

  void Project(const Mesh& mesh, const Mat4& world);
  void Cover(const Corner& a, const Corner& b, const Corner& c);
  std::span<const Candidate> CandidatesOf(size_t number) const;
  std::vector<Rect> RectanglesAround(const std::vector<bool>& marked) const;
  bool IsHidden(const Candidate& triangle) const;
  glm::ivec2 TileAt(Vec2 place) const { return glm::clamp(glm::ivec2(place), glm::ivec2(0), grid_ - 1); }

  ViewSetup view_;
  glm::ivec2 size_{0};
  float tile_pixels_ = 1.0f;
  glm::ivec2 grid_{0};  ///< With a border of one tile round the view.
  std::vector<Tile> tiles_;
  std::vector<float> farthest_;  ///< Of each tile's samples.

  const Mesh* projected_mesh_ = nullptr;
  Mat4 projected_world_{0.0f};
  std::vector<Corner> corners_;

  std::vector<Candidate> candidates_;
  std::vector<size_t> ends_;  ///< Of each sub-mesh's candidates.
};

}  // namespace engine::gpu
