/*
 * Turns polygons in widget space into world triangles and gathers them into few draws. `Begin`
 * picks the node, the adding methods place, clip and index vertices in shared buffers, and `Flush`
 * empties those buffers into a batch or, with a depth test, straight into the list. Cuts are world
 * planes, so they outlast a change of node until `RestoreCuts` lifts them. Without a depth test
 * nothing reaches the list before `Finish`, which therefore has to come last.
 */
#include "engine/ui/internal/painter.h"

#include <limits>
#include <utility>

#include "engine/ui/internal/font.h"

namespace engine {
namespace {

/// A node whose unit covers less of a pixel than this is not drawn.
constexpr float kLeastPixelsPerUnit = 1e-3f;
constexpr Vec3 kDarkestGrey{0.3f, 0.26f, 0.38f};
constexpr Vec3 kLightestGrey{0.93f, 0.91f, 0.96f};

float Height(const Vec4& plane, const FlatVertex& vertex) { return glm::dot(plane, Vec4{vertex.position, 1}); }

// The ramp is taken from `from` unmixed, while position, uv and colour are interpolated.
FlatVertex Between(const FlatVertex& from, const FlatVertex& to, float share) {
  return {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
          ToColor32(glm::mix(ToColor(from.color), ToColor(to.color), share)), from.ramp};
}

// Clips a convex polygon by one plane, walking its edges in order so that the result keeps its
// winding. `kept` must be another vector than `polygon`, as it is cleared first.
void KeepAbove(const Vec4& plane, const std::vector<FlatVertex>& polygon, std::vector<FlatVertex>& kept) {
  kept.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const FlatVertex& from = polygon[i];
    const FlatVertex& to = polygon[(i + 1) % polygon.size()];
    const float from_height = Height(plane, from);
    const float to_height = Height(plane, to);
    if (from_height >= 0) kept.push_back(from);
    // The edge crosses the plane. Heights 3 and -1 give a share of 3 / 4, and since just one of
    // them is negative, the divisor cannot be zero.
    if ((from_height >= 0) != (to_height >= 0))
      kept.push_back(Between(from, to, from_height / (from_height - to_height)));
  }
}

}  // namespace

// Greying maps brightness onto a ramp between two greys and keeps the alpha; the tint applies
// after it. Pure red has brightness 0.3, so its red channel becomes 0.3 + 0.3 * 0.63 = 0.489.
Color Wash::Over(Color color) const {
  if (!greyed) return color * tint;
  const float brightness = glm::dot(Vec3{color}, Vec3{0.3f, 0.59f, 0.11f});
  return Color{glm::mix(kDarkestGrey, kLightestGrey, brightness), color.a} * tint;
}

Painter::Painter(DrawList& list, bool depth_test)
    : list_{list}, view_projection_{list.View().projection * list.View().view}, depth_test_{depth_test} {}

// On false, `pixel_size_` still holds the value of an earlier node, so the caller should add
// nothing for this one.
bool Painter::Begin(const Node& node, Wash wash) {
  plane_ = WidgetPlane{node.WorldMatrix()};
  wash_ = wash;
  ForgetRings();
  const ViewSetup& view = list_.View();
  const float distance = (view_projection_ * Vec4{plane_.origin, 1}).w;
  if (distance <= 0 || !plane_.HasArea()) return false;
  // The normal's length is the area of one square unit, so its root is the mean scale: sides of 2
  // and 8 at right angles count as 4.
  const float world_per_unit = std::sqrt(glm::length(plane_.Normal()));
  const float pixels_per_unit = world_per_unit * std::abs(view.projection[1][1]) * view.pixel_height / (2 * distance);
  if (pixels_per_unit < kLeastPixelsPerUnit) return false;
  pixel_size_ = 1 / pixels_per_unit;
  return true;
}

// A fan whose corners equal a kept ring needs only indexes: that ring is already placed, and no
// cut clips it.
void Painter::AddFan(std::span<const PaintVertex> corners) {
  if (const std::optional<uint32_t> first = FindRing(corners); first && corners.size() >= 3) {
    return AddZigzag(*first, static_cast<uint32_t>(corners.size()));
  }
  polygon_.clear();
  for (const PaintVertex& corner : corners) polygon_.push_back(Place(corner));
  AddPolygon();
}

void Painter::AddBand(std::span<const PaintVertex> outer, std::span<const PaintVertex> inner) {
  // Neighbouring quads share their corners, unless a cut clips them into other shapes.
  std::optional<uint32_t> from = FindRing(outer);
  std::optional<uint32_t> to = FindRing(inner);
  // Both loops must be whole before either is kept, otherwise vertices would be added that the
  // clipped path below does not use.
  if ((from || PlaceWhole(outer, placed_outer_)) && (to || PlaceWhole(inner, placed_inner_))) {
    if (!from) from = KeepRing(outer, placed_outer_);
    if (!to) to = KeepRing(inner, placed_inner_);
    const auto count = static_cast<uint32_t>(outer.size());
    for (uint32_t i = 0; i < count; ++i) {
      const uint32_t next = (i + 1) % count;
      // The two triangles of the quad's zigzag.
      indexes_.insert(indexes_.end(), {*from + i, *from + next, *to + i, *from + next, *to + next, *to + i});
    }
    return;
  }
  // A cut touches the band, so each quad is clipped alone and gets vertices of its own.
  for (size_t i = 0; i < outer.size(); ++i) {
    const size_t next = (i + 1) % outer.size();
    polygon_ = {Place(outer[i]), Place(outer[next]), Place(inner[next]), Place(inner[i])};
    AddPolygon();
  }
}

// Kept rings point into `vertices_`, which every path below empties, so they are forgotten first.
void Painter::Flush(const TexturePtr& texture, const MaterialPtr& material) {
  ForgetRings();
  if (indexes_.empty()) return vertices_.clear();
  if (depth_test_) {
    list_.AddTriangles(vertices_, indexes_, {texture, material, depth_test_});
    vertices_.clear();
    indexes_.clear();
    return;
  }
  const Rect reach = Reach(vertices_);
  // What lies wholly outside the view, such as a tray slid away, would draw nothing.
  if (const Vec2 half = HalfView(); !reach.Overlaps({-half, half})) {
    vertices_.clear();
    indexes_.clear();
    return;
  }
  // Copied at their size, so that the next graphic adds to room that is already there.
  Piece piece{vertices_, indexes_};
  vertices_.clear();
  indexes_.clear();
  const TexturePtr& atlas = InterfaceFont.Atlas();
  // A quad over the whole view stays plain, so that the list knows it hides all before it.
  const bool can_take_atlas = !texture && !material && !CoversView(reach);
  const auto take_atlas = [](Piece& plain) {
    for (FlatVertex& vertex : plain.vertices) vertex.uv = Font::WhiteUv();
  };
  // Pixels that nothing in between touches come out the same in either order. A material may read what lies below.
  for (size_t i = batches_.size(); !material && i-- > 0;) {
    Batch& batch = batches_[i];
    if (batch.material) break;
    // A piece joins a batch of its own texture, a plain piece joins letters, or letters join plain
    // shapes that may move onto the atlas.
    const bool joins = batch.texture == texture || (can_take_atlas && batch.texture == atlas) ||
                       (texture == atlas && batch.can_take_atlas);
    if (joins) {
      // Whichever side was plain has its uvs moved to the white spot, or it would sample letters
      // instead of its plain colour.
      if (!batch.texture && texture) {
        for (Piece& plain : batch.pieces) take_atlas(plain);
        batch.texture = texture;
      } else if (batch.texture && !texture) {
        take_atlas(piece);
      }
      // Once letters or a shape over the whole view are in the batch, this stays false.
      batch.can_take_atlas = batch.can_take_atlas && can_take_atlas;
      batch.reach = {glm::min(batch.reach.min, reach.min), glm::max(batch.reach.max, reach.max)};
      batch.pieces.push_back(std::move(piece));
      return;
    }
    // The search goes from the latest batch backwards. Passing one that shares pixels with this
    // piece would draw the piece beneath it.
    if (batch.reach.Overlaps(reach)) break;
  }
  batches_.push_back({texture, material, reach, can_take_atlas, {}});
  batches_.back().pieces.push_back(std::move(piece));
}

void Painter::Finish() {
  for (const Batch& batch : batches_) {
    // Piece by piece, as the list knows a single quad that hides all before it.
    for (const Piece& piece : batch.pieces) {
      list_.AddTriangles(piece.vertices, piece.indexes, {batch.texture, batch.material, depth_test_});
    }
  }
  batches_.clear();
}

// Rings were kept because the cuts of that time spared them; a new cut may clip them. Lifting cuts
// has no such effect, so `RestoreCuts` forgets nothing.
void Painter::Cut(Vec2 point, Vec2 inward) {
  ForgetRings();
  const Vec3 normal = plane_.Measure(inward);
  // Heights come out in the node's units when `inward` has length 1: a cut at x = 5 towards +x
  // gives 3 to a point at x = 8.
  cuts_.emplace_back(normal, -glm::dot(normal, plane_.ToWorld(point)));
}

void Painter::CutTo(std::span<const Vec2> polygon) {
  for (size_t i = 0; i < polygon.size(); ++i) {
    // The edge turned a quarter anticlockwise points inside: (2, 0) gives (0, 2). A clockwise
    // polygon would keep the outside of its edges.
    const Vec2 edge = polygon[(i + 1) % polygon.size()] - polygon[i];
    // The arcs of a pill meet in a point, whose edge has no direction.
    if (glm::length(edge) > pixel_size_ / 100) Cut(polygon[i], {-edge.y, edge.x});
  }
}

FlatVertex Painter::Place(const PaintVertex& vertex) const {
  return {plane_.ToWorld(vertex.position), vertex.uv, ToColor32(wash_.Over(vertex.color)), vertex.ramp};
}

Rect Painter::Reach(std::span<const FlatVertex> vertices) const {
  // In real pixels, a pixel wider than the triangles can touch.
  const Vec2 scale = HalfView();
  // Starts inside out, so that the first vertex sets both corners.
  Rect reach{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
  for (const FlatVertex& vertex : vertices) {
    const Vec4 clip = view_projection_ * Vec4{vertex.position, 1};
    // A vertex at or behind the eye has no usable place on screen. An unlimited reach keeps the
    // piece from being dropped or moved past another. The negated test catches NaN too.
    if (!(clip.w > 0)) return {Vec2{std::numeric_limits<float>::lowest()}, Vec2{std::numeric_limits<float>::max()}};
    const Vec2 pixel = Vec2{clip} / clip.w * scale;
    reach = {glm::min(reach.min, pixel), glm::max(reach.max, pixel)};
  }
  return {reach.min - 1.0f, reach.max + 1.0f};
}

Vec2 Painter::HalfView() const {
  const ViewSetup& view = list_.View();
  // The ratio of the projection's scales is the view's width over its height: 16 / 9 at 1080
  // pixels high gives (960, 540).
  return Vec2{view.projection[1][1] / view.projection[0][0], 1} * (view.pixel_height / 2);
}

// Tests the bounding rectangle with its margin, so true does not prove that the shape hides the
// view. It only keeps the shape from moving onto the atlas.
bool Painter::CoversView(const Rect& reach) const {
  const Vec2 half = HalfView();
  return reach.min.x <= -half.x && reach.min.y <= -half.y && reach.max.x >= half.x && reach.max.y >= half.y;
}

void Painter::AddPolygon() {
  for (const Vec4& cut : cuts_) {
    // Most of the work is spared here when a cut misses the polygon. An emptied polygon passes as
    // well, and is dropped by the count below.
    if (std::ranges::all_of(polygon_, [&](const FlatVertex& vertex) { return Height(cut, vertex) >= 0; })) continue;
    KeepAbove(cut, polygon_, spare_);
    polygon_.swap(spare_);
  }
  if (polygon_.size() < 3) return;
  const auto first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), polygon_.begin(), polygon_.end());
  AddZigzag(first, static_cast<uint32_t>(polygon_.size()));
}

// Needs a convex polygon, and callers see to at least three vertices. Five from 0 give (0, 1, 4),
// (1, 3, 4) and (1, 2, 3): two triangles fewer than vertices, all wound alike.
void Painter::AddZigzag(uint32_t first, uint32_t count) {
  // Zigzag across the polygon: a software rasteriser is slow on the long slivers of a fan.
  for (uint32_t left = first, right = first + count - 1; left + 1 < right;) {
    indexes_.insert(indexes_.end(), {left, left + 1, right});
    if (++left + 1 == right) break;
    indexes_.insert(indexes_.end(), {left, right - 1, right});
    --right;
  }
}

// Compares corners in widget space, before placing and washing, so a match holds only for the same
// node and wash. That is why `Begin` forgets the rings.
std::optional<uint32_t> Painter::FindRing(std::span<const PaintVertex> ring) const {
  const auto same = [](const PaintVertex& a, const PaintVertex& b) {
    return a.position == b.position && a.uv == b.uv && a.color == b.color && a.ramp == b.ramp;
  };
  for (size_t i = 0; i < kept_count_; ++i) {
    if (std::ranges::equal(kept_rings_[i].corners, ring, same)) return kept_rings_[i].first;
  }
  return std::nullopt;
}

bool Painter::PlaceWhole(std::span<const PaintVertex> ring, std::vector<FlatVertex>& placed) const {
  placed.clear();
  for (const PaintVertex& corner : ring) placed.push_back(Place(corner));
  return std::ranges::all_of(cuts_, [&](const Vec4& cut) {
    return std::ranges::all_of(placed, [&](const FlatVertex& vertex) { return Height(cut, vertex) >= 0; });
  });
}

// The two slots are used in turn, so a third ring replaces the oldest. Its vertices stay in the
// buffer, and indexes already made for them remain valid.
uint32_t Painter::KeepRing(std::span<const PaintVertex> ring, const std::vector<FlatVertex>& placed) {
  const auto first = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), placed.begin(), placed.end());
  KeptRing& kept = kept_rings_[next_kept_];
  kept.corners.assign(ring.begin(), ring.end());
  kept.first = first;
  next_kept_ = (next_kept_ + 1) % kept_rings_.size();
  kept_count_ = std::min(kept_count_ + 1, kept_rings_.size());
  return first;
}

}  // namespace engine
