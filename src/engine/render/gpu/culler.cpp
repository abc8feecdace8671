#include "engine/render/gpu/culler.h"

#include <limits>
#include <numeric>

#include "engine/core/parallel.h"

namespace engine::gpu {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();
constexpr float kSmallestTilePixels = 12.0f;
constexpr float kMostTilesAcross = 80.0f;

/// In tiles: how far round a triangle, and how far in front of it, all must be covered before it counts as hidden.
constexpr float kMargin = 0.3f;
constexpr float kDepthMargin = 0.75f;

/// In tiles. A mesh of smaller triangles hides too little to be worth drawing here.
constexpr float kSmallestMeanArea = 0.1f;

/// A large mesh is shared out among the cores in pieces of so many corners, and of so many triangles.
constexpr size_t kCornersAPiece = 4096;
constexpr size_t kTrianglesAPiece = 2048;

/// In pixels: a triangle that fits in a box so wide is left out when it meets no sample. A larger one nearly always
/// meets one.
constexpr float kSmallTrianglePixels = 3.0f;
/// In pixels: how near a sample must come to a triangle to count as met, more than the device's rounding of corners
/// can move an edge.
constexpr float kSampleMargin = 1.0f / 32.0f;

/// A sub-mesh that is cut to rectangles draws what can be seen of it once for each, so there must be few of both. Its
/// hidden triangles, such as most of a wall behind a customer, are looked over once more, so there may be more of them.
constexpr size_t kFewTriangles = 160;
constexpr size_t kMostLookedOver = 2048;
constexpr int kBandRows = 16;
constexpr float kNarrowestGap = 6.0f;

/// No two samples of a tile share a row or a column, so even a thin slit meets one.
constexpr std::array<float, 16> kSampleX{0.03f, 0.09f, 0.16f, 0.22f, 0.28f, 0.34f, 0.41f, 0.47f,
                                         0.53f, 0.59f, 0.66f, 0.72f, 0.78f, 0.84f, 0.91f, 0.97f};
constexpr std::array<float, 16> kSampleY{0.22f, 0.47f, 0.72f, 0.97f, 0.16f, 0.41f, 0.66f, 0.91f,
                                         0.09f, 0.34f, 0.59f, 0.84f, 0.03f, 0.28f, 0.53f, 0.78f};

/// The near and far planes, and the bounds within which a place is exact enough.
constexpr unsigned kClipped = 0b111;

/// `reach` widens the view, so that what lies just outside it covers the border of tiles.
unsigned PlanesOutside(const Vec4& clip, Vec2 reach) {
  constexpr float kGuardBand = 64.0f;
  const bool is_remote = !(std::abs(clip.x) + std::abs(clip.y) < kGuardBand * clip.w);
  const Vec2 side = reach * clip.w;
  return unsigned{clip.z < -clip.w} | unsigned{clip.z > clip.w} << 1 | unsigned{is_remote} << 2 |
         unsigned{clip.x < -side.x} << 3 | unsigned{clip.x > side.x} << 4 | unsigned{clip.y < -side.y} << 5 |
         unsigned{clip.y > side.y} << 6;
}
constexpr unsigned kRealPlanes = ~0b100u;

/// Positive when `b` points to the left of `a`.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Rows of tiles are shared out in this many bands.
constexpr int kCoverBands = 16;
/// In tiles: how much wider than the triangle a row's span is taken, more than rounding can move an edge.
constexpr float kSpanSlack = 0.01f;

/// The least and most x of the triangle between y = `row` and `row` + 1.
std::pair<float, float> SpanInRow(Vec2 a, Vec2 b, Vec2 c, float row) {
  float least = std::numeric_limits<float>::infinity();
  float most = -least;
  const auto take = [&](float x) {
    least = std::min(least, x);
    most = std::max(most, x);
  };
  for (const Vec2 corner : {a, b, c}) {
    if (corner.y >= row && corner.y <= row + 1) take(corner.x);
  }
  for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
    for (const float y : {row, row + 1}) {
      if ((from.y < y) != (to.y < y)) take(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y));
    }
  }
  return {least, most};
}

}  // namespace

void Culler::Begin(const ViewSetup& view, glm::ivec2 size, std::span<const Vec2> sample_places,
                   const std::optional<Rect>& window) {
  view_ = view;
  size_ = size;
  sample_places_.assign(sample_places.begin(), sample_places.end());
  tile_pixels_ = std::max(kSmallestTilePixels, static_cast<float>(std::max(size.x, size.y)) / kMostTilesAcross);
  grid_ = glm::ivec2(glm::ceil(Vec2(size) / tile_pixels_)) + 2;
  // A pixel's place is one tile in from the border; a pixel more each way is spared for rounding.
  constexpr float kEverywhere = 1e9f;
  window_ = window ? Rect{(window->min - 1.0f) / tile_pixels_ + 1.0f, (window->max + 1.0f) / tile_pixels_ + 1.0f}
                   : Rect{Vec2(-kEverywhere), Vec2(kEverywhere)};
  Tile empty;
  empty.fill(kFar);
  tiles_.assign(static_cast<size_t>(grid_.x) * grid_.y, empty);
  farthest_.assign(tiles_.size(), kFar);
  found_.clear();
}

void Culler::Add(std::span<const Shape> shapes) {
  found_.assign(shapes.size(), {});
  // Sub-meshes of one mesh in one place follow one another, and share their corners.
  std::vector<size_t> run_of(shapes.size());
  size_t runs = 0;
  for (size_t i = 0; i < shapes.size(); ++i) {
    if (i > 0 && (shapes[i].mesh != shapes[i - 1].mesh || shapes[i].item->world != shapes[i - 1].item->world)) ++runs;
    run_of[i] = runs;
  }
  corners_.resize(shapes.empty() ? 0 : runs + 1);
  pieces_.clear();
  for (size_t i = 0; i < shapes.size(); ++i) {
    if (i > 0 && run_of[i] == run_of[i - 1]) continue;
    const size_t count = shapes[i].mesh->Positions().size();
    corners_[run_of[i]].resize(count);
    for (size_t first = 0; first < count; first += kCornersAPiece) {
      pieces_.push_back({.shape = i, .first = first, .end = std::min(count, first + kCornersAPiece)});
    }
  }
  ParallelFor(static_cast<int>(pieces_.size()), [&](int number) {
    const Piece& piece = pieces_[number];
    const Shape& shape = shapes[piece.shape];
    Project(*shape.mesh, shape.item->world, piece, corners_[run_of[piece.shape]]);
  });

  pieces_.clear();
  for (size_t i = 0; i < shapes.size(); ++i) {
    found_[i].first_piece = pieces_.size();
    const size_t count = shapes[i].mesh->SubMesh(shapes[i].item->sub_mesh).size() / 3;
    for (size_t first = 0; first < count; first += kTrianglesAPiece) {
      pieces_.push_back({.shape = i, .first = first, .end = std::min(count, first + kTrianglesAPiece)});
    }
    found_[i].end_piece = pieces_.size();
  }
  examined_.resize(pieces_.size());
  ParallelFor(static_cast<int>(pieces_.size()), [&](int number) {
    const Piece& piece = pieces_[number];
    Examine(shapes[piece.shape], corners_[run_of[piece.shape]], piece, examined_[number]);
  });
  for (Found& found : found_) {
    float area = 0.0f;
    size_t considered = 0;
    for (size_t i = found.first_piece; i < found.end_piece; ++i) {
      area += examined_[i].area;
      considered += examined_[i].considered;
      found.candidates += examined_[i].candidates.size();
    }
    found.covers = area >= kSmallestMeanArea * static_cast<float>(considered);
  }

  // The nearest depth of each sample does not depend on the order in which the covers are drawn.
  const int bands = std::min(kCoverBands, grid_.y);
  ParallelFor(bands, [&](int band) { DrawCovers(band * grid_.y / bands, (band + 1) * grid_.y / bands); });

  ParallelFor(static_cast<int>(pieces_.size()), [&](int number) {
    Examined& examined = examined_[number];
    examined.visible.clear();
    for (const Candidate& triangle : examined.candidates) {
      if (!IsHidden(triangle))
        examined.visible.insert(examined.visible.end(), triangle.vertices.begin(), triangle.vertices.end());
    }
  });
  for (Found& found : found_) {
    for (size_t i = found.first_piece; i < found.end_piece; ++i) found.visible += examined_[i].visible.size();
  }
}

void Culler::Project(const Mesh& mesh, const Mat4& world, const Piece& piece, std::vector<Corner>& corners) const {
  const Mat4 to_view = view_.view * world;
  const Mat4 to_clip = view_.projection * to_view;
  const Vec4 to_depth = glm::transpose(to_view)[2];
  const Vec2 half_view = 0.5f * Vec2(size_) / tile_pixels_;
  const float margin = kDepthMargin / std::abs(half_view.y * view_.projection[1][1]);
  const Vec2 reach = 1.0f + 2.0f / half_view;
  const std::span<const Vec3> positions = std::span(mesh.Positions()).subspan(piece.first, piece.end - piece.first);
  std::ranges::transform(
      positions, corners.begin() + static_cast<std::ptrdiff_t>(piece.first), [&](const Vec3& position) {
        const Vec4 clip = to_clip[0] * position.x + to_clip[1] * position.y + to_clip[2] * position.z + to_clip[3];
        const float depth = glm::dot(Vec3(to_depth), position) + to_depth.w;
        return Corner{(Vec2(clip) * (1.0f / clip.w) + 1.0f) * half_view + 1.0f, depth, depth - margin * clip.w,
                      PlanesOutside(clip, reach)};
      });
}

void Culler::Examine(const Shape& shape, const std::vector<Corner>& corners, const Piece& piece,
                     Examined& examined) const {
  const DrawItem& item = *shape.item;
  const bool is_solid = item.depth_test && item.material->blend == Blend::Opaque;
  const bool double_sided = item.material->double_sided;
  // In a left-handed world an outward face is seen clockwise, unless it is mirrored.
  const float outward = glm::determinant(glm::mat3(item.world)) < 0.0f ? 1.0f : -1.0f;

  examined.candidates.clear();
  examined.covers.clear();
  examined.area = 0.0f;
  examined.considered = 0;
  const std::span<const int> indexes = shape.mesh->SubMesh(item.sub_mesh);
  for (size_t i = 3 * piece.first; i < 3 * piece.end; i += 3) {
    const Corner& a = corners[indexes[i]];
    const Corner& b = corners[indexes[i + 1]];
    const Corner& c = corners[indexes[i + 2]];
    if (a.outside & b.outside & c.outside & kRealPlanes) continue;

    Candidate triangle{.vertices = {static_cast<std::uint32_t>(indexes[i]), static_cast<std::uint32_t>(indexes[i + 1]),
                                    static_cast<std::uint32_t>(indexes[i + 2])},
                       .near_depth = -kFar,
                       .first_tile = {0, 0},
                       .last_tile = {0, 0}};
    if (((a.outside | b.outside | c.outside) & kClipped) == 0) {
      const Vec2 lowest = glm::min(glm::min(a.place, b.place), c.place);
      const Vec2 highest = glm::max(glm::max(a.place, b.place), c.place);
      if (glm::any(glm::lessThan(highest, window_.min)) || glm::any(glm::greaterThan(lowest, window_.max))) continue;
      const float turn = Cross(b.place - a.place, c.place - a.place);
      if (!double_sided && turn * outward < 0.0f) continue;
      ++examined.considered;
      if (item.depth_test) triangle.near_depth = std::min({a.near_depth, b.near_depth, c.near_depth});
      triangle.first_tile = TileAt(lowest - kMargin);
      triangle.last_tile = TileAt(highest + kMargin);
      examined.area += 0.5f * std::abs(turn);
      if (is_solid && turn != 0.0f) {
        examined.covers.push_back({.a = a.place,
                                   .b = turn > 0.0f ? b.place : c.place,
                                   .c = turn > 0.0f ? c.place : b.place,
                                   .depth = std::max({a.depth, b.depth, c.depth}),
                                   .first_tile = TileAt(lowest),
                                   .last_tile = TileAt(highest)});
      }
      // It may still hide others as a cover, as its neighbours would.
      if (!MeetsSample(a.place, b.place, c.place)) continue;
    } else {
      ++examined.considered;
    }
    examined.candidates.push_back(triangle);
  }
}

void Culler::DrawCovers(int first_row, int end_row) {
  for (size_t i = 0; i < pieces_.size(); ++i) {
    if (!found_[pieces_[i].shape].covers) continue;
    for (const Cover& triangle : examined_[i].covers) {
      if (triangle.last_tile.y >= first_row && triangle.first_tile.y < end_row) DrawCover(triangle, first_row, end_row);
    }
  }
}

void Culler::DrawCover(const Cover& triangle, int first_row, int end_row) {
  const Vec2 a = triangle.a;
  const Vec2 b = triangle.b;
  const Vec2 c = triangle.c;
  const float depth = triangle.depth;
  const glm::ivec2 first = triangle.first_tile;
  const glm::ivec2 last = triangle.last_tile;
  const int top = std::min(last.y, end_row - 1);
  for (int row = std::max(first.y, first_row); row <= top; ++row) {
    // Only the columns that the triangle crosses within this row, widened a little against rounding.
    const auto [least, most] = SpanInRow(a, b, c, static_cast<float>(row));
    if (least > most) continue;
    const int from = std::max(first.x, static_cast<int>(std::floor(least - kSpanSlack)));
    const int to = std::min(last.x, static_cast<int>(std::floor(most + kSpanSlack)));
    for (int column = from; column <= to; ++column) {
      const int index = row * grid_.x + column;
      if (farthest_[index] <= depth) continue;
      const Vec2 origin(column, row);
      const Vec2 from_a = a - origin;
      const Vec2 from_b = b - origin;
      const Vec2 from_c = c - origin;
      Tile& tile = tiles_[index];
      // Without branches, so that the compiler does four samples at a time. An edge gives exactly opposite results for
      // its two triangles, so no sample falls between them.
      for (int i = 0; i < kTileSamples; ++i) {
        const Vec2 sample(kSampleX[i], kSampleY[i]);
        const Vec2 to_a = from_a - sample;
        const Vec2 to_b = from_b - sample;
        const Vec2 to_c = from_c - sample;
        const bool is_inside = (Cross(to_a, to_b) >= 0.0f) & (Cross(to_b, to_c) >= 0.0f) & (Cross(to_c, to_a) >= 0.0f);
        tile[i] = is_inside & (depth < tile[i]) ? depth : tile[i];
      }
      std::array<float, 4> lanes;
      for (int i = 0; i < 4; ++i) {
        lanes[i] = std::max(std::max(tile[i], tile[i + 4]), std::max(tile[i + 8], tile[i + 12]));
      }
      farthest_[index] = std::max(std::max(lanes[0], lanes[1]), std::max(lanes[2], lanes[3]));
    }
  }
}

bool Culler::MeetsSample(Vec2 a, Vec2 b, Vec2 c) const {
  if (sample_places_.empty()) return true;
  const auto pixel = [this](Vec2 place) { return (place - 1.0f) * tile_pixels_; };
  const std::array<Vec2, 3> corners{pixel(a), pixel(b), pixel(c)};
  const Vec2 least = glm::min(glm::min(corners[0], corners[1]), corners[2]) - kSampleMargin;
  const Vec2 most = glm::max(glm::max(corners[0], corners[1]), corners[2]) + kSampleMargin;
  if (glm::any(glm::greaterThan(most - least, Vec2(kSmallTrianglePixels)))) return true;

  // A sample meets it when it lies on the inner side of each edge, or less than the margin beyond.
  const float side = Cross(corners[1] - corners[0], corners[2] - corners[0]) < 0.0f ? -1.0f : 1.0f;
  std::array<Vec2, 3> alongs;
  std::array<float, 3> slacks;
  for (size_t i = 0; i < 3; ++i) {
    alongs[i] = (corners[(i + 1) % 3] - corners[i]) * side;
    slacks[i] = -kSampleMargin * glm::length(alongs[i]);
  }
  const glm::ivec2 first(glm::floor(least));
  const glm::ivec2 last(glm::floor(most));
  for (int row = first.y; row <= last.y; ++row) {
    for (int column = first.x; column <= last.x; ++column) {
      for (const Vec2 place : sample_places_) {
        const Vec2 sample = Vec2(column, row) + place;
        bool inside = true;
        for (size_t i = 0; i < 3; ++i) inside = inside && Cross(alongs[i], sample - corners[i]) >= slacks[i];
        if (inside) return true;
      }
    }
  }
  return false;
}

bool Culler::IsHidden(const Candidate& triangle) const {
  for (int row = triangle.first_tile.y; row <= triangle.last_tile.y; ++row) {
    for (int column = triangle.first_tile.x; column <= triangle.last_tile.x; ++column) {
      if (farthest_[row * grid_.x + column] >= triangle.near_depth) return false;
    }
  }
  return true;
}

void Culler::AppendVisible(size_t number, std::vector<std::uint32_t>& indexes) const {
  for (size_t i = found_[number].first_piece; i < found_[number].end_piece; ++i) {
    indexes.insert(indexes.end(), examined_[i].visible.begin(), examined_[i].visible.end());
  }
}

std::vector<Rect> Culler::Uncovered() const {
  std::vector<bool> open;
  for (const float depth : farthest_) open.push_back(depth == kFar);
  return RectanglesAround(open);
}

std::optional<std::vector<Rect>> Culler::VisibleAreas(size_t number) const {
  const Found& found = found_[number];
  if (found.visible / 3 > kFewTriangles || found.candidates > kMostLookedOver) return std::nullopt;
  std::vector<Candidate> triangles;
  for (size_t i = found.first_piece; i < found.end_piece; ++i)
    std::ranges::copy(examined_[i].candidates, std::back_inserter(triangles));
  const auto is_clipped = [](const Candidate& triangle) { return triangle.near_depth == -kFar; };
  if (std::ranges::any_of(triangles, is_clipped)) return std::nullopt;

  const auto tiles_reached = [](const Candidate& triangle) {
    const glm::ivec2 size = glm::ivec2(triangle.last_tile - triangle.first_tile) + 1;
    return size.x * size.y;
  };
  const auto least_saving = std::ssize(tiles_) / 8;
  if (std::transform_reduce(triangles.begin(), triangles.end(), 0, std::plus{}, tiles_reached) < least_saving)
    return std::nullopt;

  std::vector<bool> reached(tiles_.size());
  std::vector<bool> visible(tiles_.size());
  for (const Candidate& triangle : triangles) {
    if (IsHidden(triangle)) continue;
    for (int row = triangle.first_tile.y; row <= triangle.last_tile.y; ++row) {
      for (int column = triangle.first_tile.x; column <= triangle.last_tile.x; ++column) {
        const int index = row * grid_.x + column;
        reached[index] = true;
        if (farthest_[index] >= triangle.near_depth) visible[index] = true;
      }
    }
  }
  const auto hidden_tiles = std::ranges::count(reached, true) - std::ranges::count(visible, true);
  if (hidden_tiles < least_saving) return std::nullopt;
  return RectanglesAround(visible);
}

// In each band of rows, one for each run of columns that holds a marked tile. They never overlap.
std::vector<Rect> Culler::RectanglesAround(const std::vector<bool>& marked) const {
  std::vector<Rect> rectangles;
  for (int bottom = 1; bottom < grid_.y - 1; bottom += kBandRows) {
    const int top = std::min(bottom + kBandRows, grid_.y - 1);
    const auto is_needed = [&](int column) {
      for (int row = bottom - 1; row <= top; ++row) {
        if (marked[row * grid_.x + column]) return true;
      }
      return false;
    };
    const size_t first_of_band = rectangles.size();
    for (int column = 0; column < grid_.x; ++column) {
      if (!is_needed(column)) continue;
      const Vec2 least = glm::round((Vec2(column - kMargin, bottom) - 1.0f) * tile_pixels_);
      const Vec2 most = glm::round((Vec2(column + 1 + kMargin, top) - 1.0f) * tile_pixels_);
      if (rectangles.size() > first_of_band && least.x - rectangles.back().max.x < kNarrowestGap * tile_pixels_) {
        rectangles.back().max = most;
      } else {
        rectangles.push_back({least, most});
      }
    }
  }
  return rectangles;
}

}  // namespace engine::gpu
