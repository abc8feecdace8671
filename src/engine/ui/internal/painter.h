#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/internal/widget_plane.h"

namespace engine {

/// A vertex in the space of a widget. See `FlatVertex`.
struct PaintVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
  Vec2 ramp{1, 0};
};

/// What the groups and buttons above a graphic do to its colours.
struct Wash {
  Color tint{1};
  bool greyed = false;

  Color Over(Color color) const;
};

/// Carries the triangles of graphics into the world and a draw list. Masks and fills cut the triangles themselves, so
/// they never break a batch. Without a depth test, what is flushed joins the latest draw of the same texture when it
/// overlaps nothing drawn since, which gives the same picture with fewer draws; `Finish` hands it all to the list.
/// Plain shapes and letters share a draw, the shapes taking their white from the letters' atlas.
class Painter {
 public:
  Painter(DrawList& list, bool depth_test);

  /// Turns to a node, and the wash over it. False if it is too small to be seen.
  bool Begin(const Node& node, Wash wash);
  /// The length of a real pixel in the node's units.
  float PixelSize() const { return pixel_size_; }

  /// A convex polygon.
  void AddFan(std::span<const PaintVertex> corners);
  /// The band between two closed loops of equally many vertices.
  void AddBand(std::span<const PaintVertex> outer, std::span<const PaintVertex> inner);
  /// Draws what has been added.
  void Flush(const TexturePtr& texture, const MaterialPtr& material = nullptr);
  /// Puts all that was flushed into the list, before anything else is drawn there.
  void Finish();

  /// From now on, keeps only what lies on the side of `point` that `inward` points to.
  void Cut(Vec2 point, Vec2 inward);
  /// The same for the inside of an anticlockwise, convex polygon.
  void CutTo(std::span<const Vec2> polygon);
  size_t CutCount() const { return cuts_.size(); }
  /// Lifts all but the first `count` cuts.
  void RestoreCuts(size_t count) { cuts_.resize(count); }

 private:
  /// The triangles of one flush.
  struct Piece {
    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indexes;
  };
  /// Pieces to be drawn together, and the real pixels they may touch.
  struct Batch {
    TexturePtr texture;
    MaterialPtr material;
    Rect reach;
    /// Plain shapes only, none of which hides the whole view: they can move onto the atlas.
    bool can_take_atlas = false;
    std::vector<Piece> pieces;
  };

  /// A loop of vertices added since the last flush, which no cut clips.
  struct KeptRing {
    std::vector<PaintVertex> corners;
    uint32_t first = 0;
  };

  FlatVertex Place(const PaintVertex& vertex) const;
  void AddPolygon();
  /// Triangles across the polygon of the `count` vertices from `first`.
  void AddZigzag(uint32_t first, uint32_t count);
  /// Where `ring` begins among the vertices, if it is a kept ring.
  std::optional<uint32_t> FindRing(std::span<const PaintVertex> ring) const;
  /// Places `ring` into `placed`. False if a cut clips it.
  bool PlaceWhole(std::span<const PaintVertex> ring, std::vector<FlatVertex>& placed) const;
  /// Adds the placed `ring` as one that the next band or fan can share, and returns where it begins.
  uint32_t KeepRing(std::span<const PaintVertex> ring, const std::vector<FlatVertex>& placed);
  void ForgetRings() { kept_count_ = next_kept_ = 0; }
  Rect Reach(std::span<const FlatVertex> vertices) const;
  bool CoversView(const Rect& reach) const;
  /// Half the view's width and height, in real pixels.
  Vec2 HalfView() const;

  DrawList& list_;
  Mat4 view_projection_;
  bool depth_test_;

  WidgetPlane plane_;
  Wash wash_;
  float pixel_size_ = 1;
  /// World planes; the kept side is the positive one.
  std::vector<Vec4> cuts_;

  /// The latest rings, so that the bands of a soft edge and the fan inside them share their vertices.
  std::array<KeptRing, 2> kept_rings_;
  size_t kept_count_ = 0;
  size_t next_kept_ = 0;
  std::vector<FlatVertex> placed_outer_;
  std::vector<FlatVertex> placed_inner_;

  std::vector<FlatVertex> polygon_;
  std::vector<FlatVertex> spare_;
  std::vector<FlatVertex> vertices_;
  std::vector<uint32_t> indexes_;
  std::vector<Batch> batches_;
};

}  // namespace engine
