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
  return std::hash<std::string_view>{}(bytes) ^ (std::hash<const void*>{}(item.mesh.get()) * 31 + item.sub_mesh);
}

}  // namespace

bool CastAlike(std::span<const DrawItem> a, std::span<const DrawItem> b) {
  return std::ranges::equal(a, b, [](const DrawItem& x, const DrawItem& y) {
    return DrawsAlike(x, y) && (!x.shadow_bounds || (x.shadow_bounds->min == y.shadow_bounds->min &&
                                                     x.shadow_bounds->max == y.shadow_bounds->max));
  });
}

Mat4 ViewToLight(const ViewSetup& view) { return glm::mat4_cast(glm::conjugate(LookRotation(-view.to_light))); }

bool ShadowReach::Meets(const Bounds& in_light) const {
  return cast && in_light.min.x <= across.max.x && in_light.max.x >= across.min.x && in_light.min.y <= across.max.y &&
         in_light.max.y >= across.min.y;
}

Bounds OutlineOf(std::span<const DrawItem> items, const Mat4& world_to_light) {
  Bounds outline;
  for (const DrawItem& item : items) {
    if (item.shadow_bounds) outline.Add(item.shadow_bounds->Transformed(world_to_light));
  }
  return outline;
}

ShadowReach ReachOf(std::span<const DrawItem> casters, const Mat4& world_to_light, float spread) {
  const Bounds outline = OutlineOf(casters, world_to_light);
  if (outline.Empty()) return {};
  const Vec3 size = outline.Size();
  const Vec2 widening(std::max({size.x, size.y, size.z}) * spread);
  return {.cast = true, .across = {Vec2(outline.min) - widening, Vec2(outline.max) + widening}};
}

bool Ground::Matches(const Ground& other) const {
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
      if (taken[place->second] || !DrawsAlike(before[place->second], *now[i])) continue;
      taken[place->second] = true;
      matches[i] = place->second;
      break;
    }
  }
  return matches;
}

}  // namespace engine::gpu
