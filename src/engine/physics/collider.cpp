/*
 * Moves bodies that are not kinematic by their velocities at each step, and enters colliders in
 * the physics world while they are enabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/mesh_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_shape.h"
#include "engine/time/clock.h"

namespace engine {

void Body::OnStep() {
  constexpr Vec3 kGravity{0, -9.81f, 0};
  if (kinematic) return;
  // Gravity changes the velocity first, so the move below already uses the new one.
  if (use_gravity) velocity += kGravity * kStepSeconds;
  Node& node = *Owner();
  node.SetPosition(node.Position() + velocity * kStepSeconds);
  node.SetRotation(AngleAxis(glm::length(angular_velocity) * kStepSeconds, angular_velocity) * node.Rotation());
}

Bounds Collider::WorldBounds() const { return WorldShape{*this}.bounds; }

const std::string& Collider::Tag() const { return Owner()->Tag(); }

Ref<Body> Collider::AttachedBody() const {
  // The walk up the parents is repeated only when the tree's version has changed; an empty result
  // is kept as well.
  if (body_version_ != TreeVersion()) {
    body_ = Owner()->GetInParents<Body>();
    body_version_ = TreeVersion();
  }
  return body_;
}

void Collider::OnEnable() { internal::Physics.Add(*this); }

void Collider::OnDisable() { internal::Physics.Remove(*this); }

MeshCollider::MeshCollider(std::shared_ptr<Mesh> mesh) : Collider{Kind::Mesh} { SetMesh(std::move(mesh)); }

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  shape_ = mesh_ ? std::make_shared<internal::MeshShape>(*mesh_) : nullptr;
}

}  // namespace engine
