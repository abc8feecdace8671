/*
 * Finds which draw items are unchanged between two paintings, and how far a shadow can reach. For
 * items, hashes only narrow the search and `DrawsAlike` decides. For shadows, the casters' boxes
 * are turned into the light's space, where x and y lie across the light and z grows along it;
 * `ReachOf` makes a reach of them, which is tested first against a mesh's box and then against
 * single triangles. The answers err towards too much shadow, never exact outlines. Nothing here
 * keeps state between calls.
 */
#include "engine/render/gpu/kept_models.h"

#include <cstring>
#include <unordered_map>

namespace engine::gpu {
namespace {

/// Items that draw alike have the same one; others seldom do.
size_t PlaceOf(const DrawItem& item) {
  std::array<std::byte, sizeof(Mat4)> world{};
  std::memcpy(world.data(), &item.world, sizeof(Mat4));
  const std::string_view bytes(reinterpret_cast<const char*>(world.data()), world.size());
  // For one mesh in one place, different sub-meshes give different results, as the number is added
  // before the XOR.
  return std::hash<std::string_view>{}(bytes) ^ (std::hash<const void*>{}(item.mesh.get()) * 31 + item.sub_mesh);
}

}  // namespace

bool CastAlike(std::span<const DrawItem> a, std::span<const DrawItem> b) {
  // Order counts: the same casters listed otherwise are taken as a different shadow. Two empty
  // lists are alike.
  return std::ranges::equal(a, b, [](const DrawItem& x, const DrawItem& y) {
    return DrawsAlike(x, y) && (!x.shadow_bounds || (x.shadow_bounds->min == y.shadow_bounds->min &&
                                                     x.shadow_bounds->max == y.shadow_bounds->max));
  });
}

// The conjugate of a unit quaternion is its inverse. This only rotates, so lengths stay as they
// are in the view.
Mat4 ViewToLight(const ViewSetup& view) { return glm::mat4_cast(glm::conjugate(LookRotation(-view.to_light))); }

bool ShadowReach::Meets(const Bounds& in_light) const {
  // Touching counts as meeting. There is no near limit: what lies closer to the light than the
  // casters still meets. With `farthest` 5, a box from z 4 to 9 meets and one from 6 to 9 does
  // not.
  return cast && in_light.min.x <= across.max.x && in_light.max.x >= across.min.x && in_light.min.y <= across.max.y &&
         in_light.max.y >= across.min.y && in_light.min.z <= farthest;
}

Bounds ShadowReach::DarkenedOf(const std::array<Vec3, 3>& corners) const {
  // A triangle seen nearly edge-on from the light gives no trustworthy plane across it.
  constexpr float kLeastFacing = 0.01f;
  const Vec3 lowest = glm::min(glm::min(corners[0], corners[1]), corners[2]);
  const Vec3 highest = glm::max(glm::max(corners[0], corners[1]), corners[2]);
  const Vec2 least = glm::max(Vec2(lowest), across.min);
  const Vec2 most = glm::min(Vec2(highest), across.max);
  if (least.x > most.x || least.y > most.y) return {};
  float nearest = lowest.z;
  float deepest = highest.z;
  // Depth is even across the triangle's plane, so over the part of it within that rectangle it is least and most at
  // the rectangle's corners.
  const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  // Also false for a triangle without area, whose normal is zero, so nothing is divided by zero;
  // the depths of its corners then stand.
  if (std::abs(normal.z) > kLeastFacing * glm::length(normal)) {
    const auto depth_at = [&](Vec2 point) {
      // Solves the plane's equation for z. Corners (0,0,0), (4,0,4) and (0,4,0) have the normal
      // (-16,0,16), so depth equals x; a rectangle from x 1 to 2 narrows the depths from 0..4 to
      // 1..2.
      return corners[0].z - (normal.x * (point.x - corners[0].x) + normal.y * (point.y - corners[0].y)) / normal.z;
    };
    const std::array<float, 4> depths{depth_at(least), depth_at(most), depth_at({least.x, most.y}),
                                      depth_at({most.x, least.y})};
    // The rectangle's corners may lie outside the triangle, where the plane runs past its real
    // depths, so these only ever narrow the range.
    nearest = std::max(nearest, std::ranges::min(depths));
    deepest = std::min(deepest, std::ranges::max(depths));
  }
  if (nearest > farthest) return {};
  // Where the rectangle misses the triangle itself, `nearest` can exceed `deepest`; the outer max
  // then gives a flat box, not an inverted one.
  return {Vec3(least, nearest), Vec3(most, std::max(nearest, std::min(deepest, farthest)))};
}

namespace {

/// Places the vertexes of `mesh` by `to_light` as they are asked for. Each is placed once, unless only a few of the
/// mesh's are asked for, out of `asked` in all.
class PlacedCorners {
 public:
  PlacedCorners(const Mesh& mesh, const Mat4& to_light, size_t asked)
      : positions_(mesh.Positions()), to_light_(to_light) {
    // `placed_` left empty is the sign for `Place` to transform on demand: 300 indexes into 1000
    // vertexes do so, into 200 they do not.
    if (positions_.size() > asked) return;
    placed_.reserve(positions_.size());
    for (const Vec3& position : positions_) placed_.emplace_back(to_light * Vec4(position, 1.0f));
  }
  // Takes a pointer to any index type, as sub-meshes hold int and the culled indexes are unsigned.
  std::array<Vec3, 3> operator()(const auto* triangle) const {
    return {Place(triangle[0]), Place(triangle[1]), Place(triangle[2])};
  }

 private:
  Vec3 Place(size_t vertex) const {
    return placed_.empty() ? Vec3(to_light_ * Vec4(positions_[vertex], 1.0f)) : placed_[vertex];
  }

  // Both refer to what the caller owns, so this must not outlive the mesh or the matrix.
  const std::vector<Vec3>& positions_;
  const Mat4& to_light_;
  std::vector<Vec3> placed_;
};

}  // namespace

bool ShadowReach::MeetsShape(const Mesh& mesh, int sub_mesh, const Mat4& to_light) const {
  return !Darken(mesh, sub_mesh, to_light, true).Empty();
}

Bounds ShadowReach::Darkened(const Mesh& mesh, int sub_mesh, const Mat4& to_light) const {
  return Darken(mesh, sub_mesh, to_light, false);
}

Bounds ShadowReach::Darken(const Mesh& mesh, int sub_mesh, const Mat4& to_light, bool any) const {
  // Beyond this, each triangle is not worth its look-up.
  constexpr size_t kMostTriangles = 16384;
  const Bounds box = mesh.LocalBounds().Transformed(to_light);
  if (!Meets(box)) return {};
  const std::span<const int> triangles = mesh.SubMesh(sub_mesh);
  // The whole mesh's box, not cut to the outline, so a large mesh may count as met though none of
  // its triangles is.
  if (triangles.size() / 3 > kMostTriangles) return box;
  const PlacedCorners corners(mesh, to_light, triangles.size());
  Bounds darkened;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Bounds part = DarkenedOf(corners(&triangles[i]));
    if (part.Empty()) continue;
    darkened.Add(part);
    if (any) break;
  }
  return darkened;
}

size_t ShadowReach::PutMetFirst(std::span<std::uint32_t> indexes, const Mesh& mesh, const Mat4& to_light) const {
  if (!Meets(mesh.LocalBounds().Transformed(to_light))) return 0;
  const PlacedCorners corners(mesh, to_light, indexes.size());
  std::vector<std::uint32_t> unmet;
  size_t met = 0;
  for (size_t i = 0; i + 2 < indexes.size(); i += 3) {
    // Copied out first, as the write below may land on these places. Writes never pass the reading
    // place, since `met` is at most `i`.
    const std::array<std::uint32_t, 3> triangle{indexes[i], indexes[i + 1], indexes[i + 2]};
    if (!DarkenedOf(corners(triangle.data())).Empty()) {
      std::ranges::copy(triangle, indexes.begin() + static_cast<std::ptrdiff_t>(met));
      met += 3;
    } else {
      unmet.insert(unmet.end(), triangle.begin(), triangle.end());
    }
  }
  // Triangles A, B, C, D of which B and D are met end as B, D, A, C, and 6 is returned.
  std::ranges::copy(unmet, indexes.begin() + static_cast<std::ptrdiff_t>(met));
  return met;
}

Bounds OutlineOf(std::span<const DrawItem> items, const Mat4& world_to_light) {
  Bounds outline;
  for (const DrawItem& item : items) {
    if (item.shadow_bounds) outline.Add(item.shadow_bounds->Transformed(world_to_light));
  }
  return outline;
}

ShadowReach ReachOf(std::span<const DrawItem> casters, const Mat4& world_to_light, float spread, float depth) {
  const Bounds outline = OutlineOf(casters, world_to_light);
  if (outline.Empty()) return {};
  const Vec3 size = outline.Size();
  // The longest side may be the one along the light. For a size of 2 x 4 x 1 and a `spread` of
  // 0.1, both axes widen by 0.4 each way.
  const float longest = std::max({size.x, size.y, size.z});
  const Vec2 widening(longest * spread);
  return {.cast = true,
          .across = {Vec2(outline.min) - widening, Vec2(outline.max) + widening},
          .farthest = outline.Center().z + longest * depth};
}

bool Ground::Matches(const Ground& other) const {
  // Flat items name their corners by index range, so the vertexes are compared as well.
  return view == other.view && size == other.size && samples == other.samples && corners == other.corners &&
         std::ranges::equal(items, other.items, DrawsAlike);
}

std::vector<std::optional<size_t>> MatchAlike(std::span<const DrawItem> before, std::span<const DrawItem* const> now) {
  std::unordered_multimap<size_t, size_t> places;
  places.reserve(before.size());
  for (size_t i = 0; i < before.size(); ++i) places.emplace(PlaceOf(before[i]), i);
  std::vector<bool> taken(before.size(), false);
  std::vector<std::optional<size_t>> matches(now.size());
  for (size_t i = 0; i < now.size(); ++i) {
    const auto [first, end] = places.equal_range(PlaceOf(*now[i]));
    for (auto place = first; place != end; ++place) {
      // Different items may share a hash, hence the full comparison. With two alike before and
      // three now, the third gets no match.
      if (taken[place->second] || !DrawsAlike(before[place->second], *now[i])) continue;
      taken[place->second] = true;
      matches[i] = place->second;
      break;
    }
  }
  return matches;
}

}  // namespace engine::gpu
