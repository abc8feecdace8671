#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace engine {

inline constexpr float kEndless = 1e6f;
inline constexpr LayerMask kRayLayers = ~MaskOf(kIgnoreRaysLayer);

struct RayHit {
  Ref<Collider> collider;
  Ref<Node> node;  ///< The collider's node.
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Vec2 uv{0};         ///< The interpolated texture coordinate; mesh colliders only.
  int triangle = -1;  ///< Mesh colliders only.
};

// Queries see colliders where they are now, triggers included. A collider that the ray starts in is not hit.

/// The nearest hit.
std::optional<RayHit> Raycast(const Ray& ray, float max_distance = kEndless, LayerMask layers = kRayLayers);
/// The nearest hit on each collider, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float max_distance = kEndless, LayerMask layers = kRayLayers);
/// The hit on one collider.
std::optional<RayHit> Raycast(Collider& collider, const Ray& ray, float max_distance = kEndless);
/// The first thing that a sphere touches as it moves along the ray.
std::optional<RayHit> SphereCast(const Ray& ray, float radius, float max_distance = kEndless,
                                 LayerMask layers = kRayLayers);

/// Keeps two layers from meeting, for the rest of the run.
void IgnoreLayerPair(int layer, int other_layer);

}  // namespace engine
