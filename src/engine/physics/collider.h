#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
namespace internal {
class PhysicsWorld;
struct MeshShape;
}  // namespace internal

/// Makes the colliders on and below its node (down to the next body) one moving thing: they report to this node too,
/// and never to each other. Two colliders meet only if at least one of them has a body. Nothing is ever pushed back.
class Body : public Component {
 public:
  /// Only a body that is not kinematic moves by itself.
  bool kinematic = true;
  bool use_gravity = true;
  Vec3 velocity{0};          ///< Units per second.
  Vec3 angular_velocity{0};  ///< Degrees per second about the world's axes.

  /// Bodies have a mass of 1.
  void AddImpulse(Vec3 impulse) { velocity += impulse; }

  void OnStep() override;
};

/// A shape that follows its node, scale included. It answers rays and reports overlaps while it is running.
/// Switching it off drops its overlaps without an end callback.
class Collider : public Component {
 public:
  /// A pair with a trigger in it gets the overlap callbacks, a pair of solid colliders the contact callbacks.
  bool trigger = false;
  /// The shape's middle in the node's space; a mesh collider ignores it.
  Vec3 center{0};

  Bounds WorldBounds() const;
  /// The node's tag.
  const std::string& Tag() const;
  /// The nearest body on or above the node, or empty.
  Ref<Body> AttachedBody() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  enum class Kind { Box, Sphere, Capsule, Mesh };
  explicit Collider(Kind kind) : kind_{kind} {}

 private:
  friend class internal::PhysicsWorld;
  friend struct WorldShape;
  Kind kind_;
  int number_ = -1;
  mutable Ref<Body> body_;
  mutable uint64_t body_version_ = 0;  // The tree for which `body_` was looked up.
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3{1}) : Collider{Kind::Box}, size{size} {}
  Vec3 size;
};

/// Scaled by the node's largest axis.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f) : Collider{Kind::Sphere}, radius{radius} {}
  float radius;
};

class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, int axis = 1)
      : Collider{Kind::Capsule}, radius{radius}, height{height}, axis{axis} {}
  float radius;
  float height;  ///< From tip to tip.
  int axis;      ///< 0, 1 or 2 for x, y or z.
};

/// The triangles of a mesh, as they were when it was set. Rays hit their fronts only. Two mesh colliders never meet.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<Mesh> mesh = nullptr);

  const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
  /// Call it again after changing the mesh. Null collides with nothing.
  void SetMesh(std::shared_ptr<Mesh> mesh);

 private:
  friend struct WorldShape;
  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<internal::MeshShape> shape_;
};

/// Two solid colliders that touch.
struct Contact {
  Ref<Collider> own;
  Ref<Collider> other;
  /// In the world. For a box and a mesh: the mesh's vertices inside the box, or else one point where they meet.
  std::vector<Vec3> points;
};

}  // namespace engine
