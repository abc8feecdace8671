/*
 * Hands scene-wide rays and swept spheres to the shared physics world, where a ray is a sphere of
 * radius 0; the query on one collider builds its shape on the spot and takes no layers.
 */
#include "engine/physics/queries.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/world_shape.h"

namespace engine {

std::optional<RayHit> Raycast(const Ray& ray, float max_distance, LayerMask layers) {
  return SphereCast(ray, 0, max_distance, layers);
}

std::vector<RayHit> RaycastAll(const Ray& ray, float max_distance, LayerMask layers) {
  return internal::Physics.Cast(ray, 0, max_distance, layers, false);
}

std::optional<RayHit> Raycast(Collider& collider, const Ray& ray, float max_distance) {
  // Normalising makes the hit distance count world units. The shape leaves collider and node
  // empty, so they are filled in below.
  std::optional<RayHit> hit = WorldShape{collider}.Cast({ray.origin, Normalized(ray.direction)}, 0, max_distance);
  if (hit) {
    hit->collider = &collider;
    hit->node = collider.Owner();
  }
  return hit;
}

std::optional<RayHit> SphereCast(const Ray& ray, float radius, float max_distance, LayerMask layers) {
  const std::vector<RayHit> hits = internal::Physics.Cast(ray, radius, max_distance, layers, true);
  return hits.empty() ? std::nullopt : std::optional{hits.front()};
}

void IgnoreLayerPair(int layer, int other_layer) { internal::Physics.Ignore(layer, other_layer); }

}  // namespace engine
