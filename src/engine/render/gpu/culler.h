#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine::gpu {

/// Finds the triangles of a view that can be seen.
///
/// A software rasteriser sets up triangles on one thread, and when it multisamples it shades hidden pixels too. So
/// those that face away, lie outside the view or are behind solid things never reach it. Solid things are drawn here
/// first, into a coarse depth buffer of tiles with sixteen samples each. The work is shared among the cores, which the
/// rasteriser leaves idle until the frame's models have been handed to it.
class Culler {
 public:
  /// A sub-mesh as `mesh` poses it.
  struct Shape {
    const DrawItem* item;
    const Mesh* mesh;
  };

  /// Forgets all meshes and starts a view of `size` pixels, whose target takes its samples at these places of each
  /// pixel. A triangle that meets none of them draws nothing, and is left out; without places, none is. With a
  /// window, so is one that lies wholly outside it, as none of its pixels will be drawn.
  void Begin(const ViewSetup& view, glm::ivec2 size, std::span<const Vec2> sample_places = {},
             const std::optional<Rect>& window = std::nullopt);
  /// Takes all the sub-meshes of the view, numbered from 0 in order. An opaque one hides what is behind it, whatever
  /// the order.
  void Add(std::span<const Shape> shapes);

  /// These are for when all have been added. Appends the vertex indexes of what can be seen of the sub-mesh that
  /// was added as `number`, from 0.
  void AppendVisible(size_t number, std::vector<std::uint32_t>& indexes) const;
  /// A few rectangles of pixels, outside which all is covered by opaque meshes.
  std::vector<Rect> Uncovered() const;
  /// For a sub-mesh of which a few large triangles can be seen, rectangles that hold all that can be seen of it, if
  /// that saves much.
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
  /// A triangle of a solid mesh, which counts as being as far as its farthest corner.
  struct Cover {
    Vec2 a, b, c;  ///< Anticlockwise, in tiles.
    float depth;
    glm::ivec2 first_tile, last_tile;
  };
  /// Of one shape's corners or triangles: those from `first` to before `end`, which one core works on.
  struct Piece {
    size_t shape;
    size_t first, end;
  };
  /// What is found of a piece of a shape's triangles.
  struct Examined {
    std::vector<Candidate> candidates;
    std::vector<Cover> covers;
    float area = 0.0f;  ///< In tiles, of the triangles that count.
    size_t considered = 0;
    std::vector<std::uint32_t> visible;
  };
  /// What is found of one shape, whose triangles are the pieces from `first_piece` to before `end_piece`.
  struct Found {
    size_t first_piece = 0, end_piece = 0;
    bool covers = false;  ///< Whether it is solid and its triangles are large enough to hide others.
    size_t candidates = 0;
    size_t visible = 0;  ///< Vertex indexes.
  };

  /// Sets the piece's corners of `mesh` placed by `world`.
  void Project(const Mesh& mesh, const Mat4& world, const Piece& piece, std::vector<Corner>& corners) const;
  void Examine(const Shape& shape, const std::vector<Corner>& corners, const Piece& piece, Examined& examined) const;
  /// Draws the covers into the rows from `first_row` to before `end_row`.
  void DrawCovers(int first_row, int end_row);
  void DrawCover(const Cover& triangle, int first_row, int end_row);
  std::vector<Rect> RectanglesAround(const std::vector<bool>& marked) const;
  bool IsHidden(const Candidate& triangle) const;
  /// Whether the triangle, in tiles, may hold a sample of the target.
  bool MeetsSample(Vec2 a, Vec2 b, Vec2 c) const;
  glm::ivec2 TileAt(Vec2 place) const { return glm::clamp(glm::ivec2(place), glm::ivec2(0), grid_ - 1); }

  ViewSetup view_;
  glm::ivec2 size_{0};
  Rect window_;  ///< In tiles, as corners are placed.
  float tile_pixels_ = 1.0f;
  glm::ivec2 grid_{0};  ///< With a border of one tile round the view.
  std::vector<Vec2> sample_places_;
  std::vector<Tile> tiles_;
  std::vector<float> farthest_;  ///< Of each tile's samples.

  std::vector<Found> found_;                  ///< For each shape added.
  std::vector<Piece> pieces_;                 ///< Of the triangles of all shapes, in order.
  std::vector<Examined> examined_;            ///< Of each piece.
  std::vector<std::vector<Corner>> corners_;  ///< Of each mesh in one place; working room kept from view to view.
};

}  // namespace engine::gpu
