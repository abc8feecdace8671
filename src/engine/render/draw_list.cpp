/*
 * Records a camera's picture as an ordered list of draw items, backed by shared arrays of flat
 * vertices and indexes. Flat triangles extend the last item while the style stays the same; meshes
 * get an item each. Renderers are culled and sorted, then called stage by stage to add their own
 * items to the same list. A requested depth clear waits in the list until the next item is
 * appended and takes it. Finished lists can be compared, to find a repeated picture or a shared
 * beginning, and cut into slices by index.
 */
#include "engine/render/draw_list.h"

#include "engine/render/posed_mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Things nearer to one another than this count as equally far, so that rounding never reorders a plane of stamps.
constexpr float kDistanceStep = 1.0f / 2048.0f;
/// A quad that fills the view reaches a little beyond it.
constexpr float kOverscan = 1.001f;

// Sorts by `order` first and then from far to near, since `nearness` is the negated distance in
// whole steps.
struct Placed {
  Renderer* renderer;
  int order;
  float nearness;

  bool operator<(const Placed& other) const {
    return std::tie(order, nearness) < std::tie(other.order, other.nearness);
  }
};

// Tests the box against six planes, made of the fourth row of the matrix plus or minus each of the
// other three. A box that straddles two planes near a corner may be kept though it is out of view,
// but one that is partly in view is never dropped.
bool IsOutside(const Bounds& bounds, const Mat4& to_clip) {
  if (bounds.Empty()) return true;
  const Mat4 rows = glm::transpose(to_clip);
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      // How far the box extends from its centre towards the inner side of the plane. With a plane
      // facing along x through the origin, a box 4 wide reaches 2, so a centre at -3 gives -1 and
      // is outside.
      const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.Size()) * 0.5f;
      if (glm::dot(plane, Vec4(bounds.Center(), 1.0f)) + reach < 0.0f) return true;
    }
  }
  return false;
}

/// Whether opaque triangles cover all four corners of the view, and so, for a convex shape, all of it.
bool CoversView(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indexes, const ViewSetup& view) {
  const Mat4 to_clip = view.projection * view.view;
  const auto covers = [&](Vec2 point, std::span<const std::uint32_t> triangle) {
    std::array<Vec2, 3> corners;
    for (size_t i = 0; i < 3; ++i) {
      const FlatVertex& vertex = vertices[triangle[i]];
      if (vertex.color.a < 255) return false;
      const Vec4 clip = to_clip * Vec4(vertex.position, 1.0f);
      // Moves the tested point to the origin, so that the signs below tell on which side of each
      // edge it lies.
      corners[i] = Vec2(clip) / clip.w - point;
    }
    const auto side = [&](int from, int to) { return glm::determinant(glm::mat2(corners[from], corners[to])); };
    // Equal signs mean that the point is inside, whichever way the triangle winds. The three
    // values add up to twice its area, so a flat triangle has either mixed signs or three zeros,
    // and the latter are ruled out by `least != most`.
    const auto [least, most] = std::minmax({side(0, 1), side(1, 2), side(2, 0)});
    return least != most && (least >= 0.0f || most <= 0.0f);
  };
  // The centre of the outermost row of pixels, half a pixel in from the edge: with 960 rows, 1 -
  // 1/960.
  const float outermost_pixel = 1.0f - 1.0f / view.pixel_height;
  return std::ranges::all_of(std::array<Vec2, 4>{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}}, [&](Vec2 corner) {
    for (size_t i = 0; i + 2 < indexes.size(); i += 3) {
      if (covers(corner * outermost_pixel, indexes.subspan(i, 3))) return true;
    }
    return false;
  });
}

/// Moves all copies of a sub-mesh up to the first: a shoal then costs a change of shader for each part of a fish, not
/// for each part of every fish.
void GroupCopies(std::span<DrawItem> items) {
  for (auto first = items.begin(); first != items.end();) {
    const auto is_copy = [&](const DrawItem& item) {
      return item.mesh == first->mesh && item.sub_mesh == first->sub_mesh;
    };
    const auto rest = std::find_if_not(first + 1, items.end(), is_copy);
    // The partition is stable and returns where the next group starts. A B A C B becomes A A B C
    // B, and then A A B B C. It is skipped when no copy is left further on.
    first = std::any_of(rest, items.end(), is_copy) ? std::stable_partition(rest, items.end(), is_copy) : rest;
  }
}

}  // namespace

bool DrawsAlike(const DrawItem& a, const DrawItem& b) {
  const auto plain = [](const DrawItem& item) {
    return std::tie(item.revision, item.clears_depth, item.texture, item.depth_test, item.index_count, item.mesh,
                    item.sub_mesh, item.world);
  };
  // Shadow bounds count only as present or absent. Materials may be separate objects of equal
  // value, and poses are compared in depth only when both exist; otherwise both must be null.
  return plain(a) == plain(b) && a.shadow_bounds.has_value() == b.shadow_bounds.has_value() &&
         (a.material == b.material || (a.material && b.material && *a.material == *b.material)) &&
         (a.pose && b.pose ? IsSamePose(*a.pose, *b.pose) : a.pose == b.pose);
}

std::vector<const Texture*> DrawItem::Textures() const {
  std::vector<const Texture*> textures;
  if (texture) textures.push_back(texture.get());
  if (!material) return textures;
  for (const MaterialState::Slot& slot : material->slots) {
    if (slot.texture) textures.push_back(slot.texture.get());
  }
  return textures;
}

// The returned reference holds only until the next item is appended, which may move the array.
DrawItem& DrawList::Append(DrawItem item) {
  item.clears_depth = std::exchange(clear_depth_next_, false);
  if (item.mesh) item.revision = item.mesh->Revision();
  // The sum changes when one of these revisions goes up: a mesh at 3 with textures at 1 and 2
  // gives 6, and 7 after one update.
  for (const Texture* texture : item.Textures()) item.revision += texture->Revision();
  return items_.emplace_back(std::move(item));
}

DrawItem& DrawList::FlatItemFor(const FlatStyle& style) {
  const MaterialState* look = style.material ? &style.material->State() : nullptr;
  const bool depth_test = style.depth_test && (!look || look->depth_test);
  // Only the last item may grow, which keeps the drawing order and makes each item's indexes one
  // unbroken run. A waiting depth clear needs a new item, because an item clears before its first
  // triangle.
  if (!items_.empty() && !clear_depth_next_) {
    DrawItem& last = items_.back();
    if (!last.mesh && last.texture == style.texture && last.material.get() == look && last.depth_test == depth_test) {
      return last;
    }
  }
  const ObjectId id = style.material ? style.material->Id() : ObjectId{};
  // The id packs the generation above the slot: generation 2 and slot 5 give 2 * 2^32 + 5.
  return Append({.material = style.material ? style.material->Snapshot() : nullptr,
                 .material_id = std::uint64_t{id.generation} << 32 | id.slot,
                 .texture = style.texture,
                 .depth_test = depth_test,
                 .first_index = static_cast<std::uint32_t>(indexes_.size())});
}

void DrawList::AddTriangles(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indexes,
                            const FlatStyle& style) {
  if (indexes.empty()) return;
  // This must come before the indexes are stored, as a new item takes their present count as its
  // start.
  DrawItem& item = FlatItemFor(style);
  item.index_count += static_cast<std::uint32_t>(indexes.size());
  const bool is_plain_quad = vertices.size() == 4 && !style.texture && !style.material;
  // A blur item has a material, and it matches that of the style, so `style.material` is not null
  // here.
  const bool is_strong_blur = item.IsBlur() && style.material->GetFloat("_Size") >= 1.0f;
  if (!item.depth_test && (is_plain_quad || is_strong_blur)) {
    item.hides_all_before = item.hides_all_before || CoversView(vertices, indexes, view_);
  }
  const auto first_vertex = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Shifts the indexes to the shared array: after 100 vertices, 0, 2, 3 become 100, 102, 103.
  for (const std::uint32_t index : indexes) indexes_.push_back(first_vertex + index);
}

void DrawList::AddQuad(const std::array<FlatVertex, 4>& corners, const FlatStyle& style) {
  static constexpr std::uint32_t kTwoTriangles[] = {0, 1, 2, 0, 2, 3};
  AddTriangles(corners, kTwoTriangles, style);
}

void DrawList::AddQuad(Vec3 corner, Vec3 right, Vec3 up, const Rect& uv, Color32 color, const FlatStyle& style) {
  AddQuad({{{corner, uv.min, color},
            {corner + up, {uv.min.x, uv.max.y}, color},
            {corner + up + right, uv.max, color},
            {corner + right, {uv.max.x, uv.min.y}, color}}},
          style);
}

Vec3 DrawList::PointInView(Vec2 point) const {
  const Vec4 in_view = glm::inverse(view_.projection) * Vec4(point, 0.0f, 1.0f);
  // Undoing the projection leaves a w other than 1 in general. Dividing by it first lets the
  // camera's translation apply in full.
  return glm::inverse(view_.view) * (in_view / in_view.w);
}

void DrawList::FillView(const Color& bottom, const Color& top, const FlatStyle& style, bool opaque) {
  const auto corner = [&](float x, float y) {
    const Vec2 point = Vec2(x, y) * kOverscan;
    return FlatVertex{PointInView(point), point * 0.5f + 0.5f, ToColor32(y < 0.0f ? bottom : top)};
  };
  // The waiting clear forces an item of its own for the quad, so the mark set below is put on an
  // item that starts with it.
  if (opaque) ClearDepth();
  AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}, {style.texture, style.material, false});
  if (opaque) items_.back().hides_all_before = true;
}

void DrawList::AddMesh(DrawItem item) { Append(std::move(item)); }

void DrawList::AddRenderers(std::span<Renderer* const> renderers) {
  const Mat4 to_clip = view_.projection * view_.view;
  // The third row of the view matrix: its product with a world position is the depth along the
  // camera's forward axis.
  const Vec4 to_distance = glm::transpose(view_.view)[2];
  std::vector<Placed> visible;
  visible.reserve(renderers.size());
  for (Renderer* renderer : renderers) {
    const std::optional<Bounds> bounds = renderer->WorldBounds();
    // A renderer without bounds is never culled, and is placed by its owner's position instead;
    // one with empty bounds is left out.
    if (bounds && IsOutside(*bounds, to_clip)) continue;
    const float distance = glm::dot(to_distance, Vec4(bounds ? bounds->Center() : renderer->Owner()->Position(), 1.0f));
    // NaN compares false with everything, which would break the order that sorting relies on.
    if (std::isnan(distance)) continue;
    // A distance of 2 gives -4096 and a distance of 1 gives -2048, so the farther comes first. At
    // 2.0001 it is still -4096, and the given order decides.
    visible.push_back({renderer, renderer->sorting_order, -std::round(distance / kDistanceStep)});
  }
  if (!std::is_sorted(visible.begin(), visible.end())) std::stable_sort(visible.begin(), visible.end());

  const auto draw = [this](auto begin, auto end, DrawStage stage) {
    std::for_each(begin, end, [&](const Placed& placed) {
      Guarded(placed.renderer->Id(), [&] { placed.renderer->Draw(*this, stage); });
    });
  };
  draw(visible.begin(), visible.end(), DrawStage::Background);
  // Kept as a number, since drawing may move the array. Items from the background stage stay out
  // of the grouping.
  const size_t first_opaque = items_.size();
  draw(visible.rbegin(), visible.rend(), DrawStage::Opaque);  // Nearest first, so that hidden pixels are not shaded.
  GroupCopies(std::span(items_).subspan(first_opaque));
  draw(visible.begin(), visible.end(), DrawStage::Transparent);
  draw(visible.begin(), visible.end(), DrawStage::Overlay);
}

bool DrawList::IsSliceable() const {
  const auto is_plain = [](const DrawItem& item) {
    const bool more_textures = item.material && std::ranges::any_of(item.material->slots, [](const auto& slot) {
                                 return slot.texture != nullptr;
                               });
    return !item.mesh && !more_textures && !dynamic_cast<const RenderTexture*>(item.texture.get());
  };
  return view_.clear_color && std::ranges::all_of(items_, is_plain);
}

bool DrawList::Repeats(const DrawList& other) const {
  // The short comparisons come first, so that most changes are found before the long arrays are
  // read.
  return view_.clear_color && view_ == other.view_ && std::ranges::equal(items_, other.items_, DrawsAlike) &&
         indexes_ == other.indexes_ && vertices_ == other.vertices_;
}

size_t DrawList::SharedStart(const DrawList& other) const {
  if (!IsSliceable() || !other.IsSliceable() || view_ != other.view_) return 0;
  size_t alike = 0;
  for (size_t i = 0; i < std::min(items_.size(), other.items_.size()); ++i) {
    const DrawItem& a = items_[i];
    const DrawItem& b = other.items_[i];
    if (a.material != b.material || a.texture != b.texture || a.revision != b.revision) break;
    // When one item is longer, their common beginning can still match, but nothing after it lines
    // up: with 12 and 18 indexes, 12 are compared and the search ends.
    alike += std::min(a.index_count, b.index_count);
    if (a.index_count != b.index_count) break;
  }
  size_t shared = 0;
  while (shared < alike && vertices_[indexes_[shared]] == other.vertices_[other.indexes_[shared]]) ++shared;
  // Rounds down to whole triangles: 11 equal corners give 9.
  return shared - shared % 3;
}

DrawList DrawList::Slice(size_t begin, size_t end) const {
  // The vertices and indexes are copied whole, so that positions and vertex numbers stay valid in
  // the slice. `begin` must not exceed `end`.
  DrawList slice = *this;
  if (begin > 0) slice.view_.clear_color.reset();
  for (DrawItem& item : slice.items_) {
    // The end is worked out before the start is overwritten. An item over 6 to 18, cut to 9 to 15,
    // starts at 9 with 6 indexes; one that lies outside gets none and is removed.
    const size_t item_end = std::clamp<size_t>(item.first_index + item.index_count, begin, end);
    item.first_index = static_cast<std::uint32_t>(std::clamp<size_t>(item.first_index, begin, end));
    item.index_count = static_cast<std::uint32_t>(item_end - item.first_index);
  }
  std::erase_if(slice.items_, [](const DrawItem& item) { return item.index_count == 0; });
  return slice;
}

}  // namespace engine
