/*
 * Keeps the enabled colliders in a list and uses it to answer rays and to find which of them
 * touch. Step collects the touching pairs afresh, compares them with those of the step before and
 * reports the changes through Tell, which calls the components of a node. Pairs are keyed by the
 * numbers that Add hands out in rising order; the search in Remove and the check for outdated
 * pairs in Report rest on them too.
 */
#include "engine/physics/physics_world.h"

#include "engine/input/input.h"
#include "engine/physics/world_shape.h"
#include "engine/render/camera.h"

namespace engine::internal {
namespace {

template <class Call>
void Tell(const Ref<Node>& node, Call call) {
  if (!node) return;
  for (const Ref<Component>& component : node->Components()) {
    // An earlier call in this loop may have destroyed or switched off a later component.
    if (component && component->IsRunning()) Guarded(component.Id(), [&] { call(*component); });
  }
}

Ref<Node> NodeUnderPointer() {
  const std::vector<Ref<Camera>> cameras = Camera::All();
  // Goes from the last camera to the first, and the first hit decides, even if another camera
  // would find something nearer.
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    if ((*camera)->target) continue;
    const Ray ray = (*camera)->ScreenPointToRay(Input.PointerPosition());
    if (const auto hit = Raycast(ray, (*camera)->far_plane, (*camera)->layer_mask & kRayLayers)) return hit->node;
  }
  return {};
}

}  // namespace

void PhysicsWorld::Add(Collider& collider) {
  collider.number_ = next_number_++;
  colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  // The list is sorted by number, so a binary search finds the collider. It must be listed, and
  // its number may be reset only after the search.
  colliders_.erase(std::lower_bound(colliders_.begin(), colliders_.end(), collider.number_,
                                    [](const Collider* other, int number) { return other->number_ < number; }));
  collider.number_ = -1;
}

void PhysicsWorld::Ignore(int layer, int other_layer) {
  // Set both ways, so FindPairs needs to look up only one of the two layers.
  ignored_.at(layer) |= MaskOf(other_layer);
  ignored_.at(other_layer) |= MaskOf(layer);
}

std::vector<RayHit> PhysicsWorld::Cast(const Ray& given, float radius, float max_distance, LayerMask layers,
                                       bool nearest_only) const {
  std::vector<RayHit> hits;
  const Ray ray{given.origin, Normalized(given.direction)};
  if (ray.direction == Vec3{0}) return hits;
  for (Collider* collider : colliders_) {
    if (!(layers & MaskOf(collider->Owner()->Layer()))) continue;
    std::optional<RayHit> hit = WorldShape{*collider}.Cast(ray, radius, max_distance);
    if (!hit) continue;
    hit->collider = collider;
    hit->node = collider->Owner();
    if (nearest_only) {
      // A hit shortens the reach for the colliders still to come: after hits at 5 and then 3, only
      // the one at 3 is left.
      max_distance = hit->distance;
      hits.clear();
    }
    hits.push_back(*hit);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  return hits;
}

// Few colliders have a body (a tool's tip, against hundreds of hairs), so each of those is tried against all.
PhysicsWorld::Pairs PhysicsWorld::FindPairs() const {
  struct Placed {
    Collider* collider;
    const Body* body;
    WorldShape shape;
  };
  Pairs pairs;
  if (std::ranges::none_of(colliders_, [](const Collider* collider) { return !!collider->AttachedBody(); })) {
    return pairs;
  }
  std::vector<Placed> placed;
  placed.reserve(colliders_.size());
  for (Collider* collider : colliders_) {
    placed.push_back({collider, collider->AttachedBody().Pointer(), WorldShape{*collider}});
  }

  for (const Placed& a : placed) {
    if (!a.body) continue;
    const LayerMask ignored = ignored_[a.collider->Owner()->Layer()];
    for (const Placed& b : placed) {
      // If both have a body, the one earlier in the list has already tried this pair. One without
      // a body never takes the outer turn, so it must not be skipped.
      const bool tried_already = b.body && &b < &a;
      if (b.body == a.body || tried_already || !a.shape.bounds.Overlaps(b.shape.bounds)) continue;
      if ((ignored & MaskOf(b.collider->Owner()->Layer())) || !a.shape.Touches(b.shape)) continue;
      const bool solid = !a.collider->trigger && !b.collider->trigger;
      pairs[{a.collider->number_, b.collider->number_}] = {
          a.collider, b.collider, solid, solid ? a.shape.ContactPoints(b.shape) : std::vector<Vec3>{}};
    }
  }
  return pairs;
}

void PhysicsWorld::Report(std::pair<int, int> numbers, const Pair& pair, Change change) const {
  constexpr std::array kOverlap{&Component::OnOverlapBegin, &Component::OnOverlapStay, &Component::OnOverlapEnd};
  constexpr std::array kContact{&Component::OnContactBegin, &Component::OnContactStay, &Component::OnContactEnd};
  const auto which = static_cast<size_t>(change);
  // A collider that was switched off since, if only for a moment, has dropped the pair.
  if (!pair.first || !pair.second || std::pair{pair.first->number_, pair.second->number_} != numbers) return;

  for (const Contact& side :
       {Contact{pair.first, pair.second, pair.points}, Contact{pair.second, pair.first, pair.points}}) {
    const auto call = [&](Component& component) {
      // A callback may have destroyed the other collider, so it is checked again before each call.
      if (side.other) pair.solid ? (component.*kContact[which])(side) : (component.*kOverlap[which])(*side.other);
    };
    if (!side.own) continue;
    const Ref<Node> node = side.own->Owner();
    const Ref<Body> body = side.own->AttachedBody();
    Tell(node, call);
    if (body && node != body->Owner()) Tell(body->Owner(), call);
  }
}

void PhysicsWorld::Step() {
  // The new pairs are in place before any callback runs. Ends go out first; a new pair then gets
  // both its begin and its first stay in this step.
  const Pairs before = std::exchange(touching_, FindPairs());
  for (const auto& [numbers, pair] : before) {
    if (!touching_.contains(numbers)) Report(numbers, pair, Change::End);
  }
  for (const auto& [numbers, pair] : touching_) {
    if (!before.contains(numbers)) Report(numbers, pair, Change::Begin);
    Report(numbers, pair, Change::Stay);
  }
}

void PhysicsWorld::DispatchPointer() {
  if (Input.Pressed()) {
    pressed_ = NodeUnderPointer();
    Tell(pressed_, [](Component& component) { component.OnPress(); });
  } else if (Input.Released()) {
    // The release goes to the node that was pressed, wherever the pointer is by now, and the node
    // is forgotten before its callbacks run.
    Tell(std::exchange(pressed_, {}), [](Component& component) { component.OnRelease(); });
  }
}

}  // namespace engine::internal
