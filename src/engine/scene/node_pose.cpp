// A node's position, rotation and scale, and the world matrix that is derived from them on demand.

#include "engine/scene/node.h"

namespace engine {

void Node::MarkStale() {
  // Marking can stop at a stale node because those below it are stale too, so several changes
  // between two reads walk the subtree once.
  if (std::exchange(stale_, true)) return;
  for (const auto& child : children_) child->MarkStale();
}

void Node::Refresh() const {
  world_ = Compose(position_, rotation_, scale_);
  world_rotation_ = rotation_;
  if (parent_) {
    // `WorldMatrix` refreshes the parent first, which makes its `world_rotation_` current for the
    // next line and leaves no stale ancestor above a fresh node.
    world_ = parent_->WorldMatrix() * world_;
    world_rotation_ = parent_->world_rotation_ * rotation_;
  }
  ++pose_version_;
  stale_ = false;
}

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(position_, position) != position) MarkStale();
}

void Node::SetLocalRotation(Quat rotation) {
  rotation = glm::normalize(rotation);
  if (std::exchange(rotation_, rotation) != rotation) MarkStale();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) MarkStale();
}

Quat Node::Rotation() const {
  if (stale_) Refresh();
  return world_rotation_;
}

Vec3 Node::WorldScale() const {
  const Mat4& world = WorldMatrix();
  const glm::mat3 axes = glm::mat3_cast(world_rotation_);
  Vec3 scale;
  // The column's length gives the size and its direction against the rotated axis the sign: a
  // column (-2, 0, 0) on the axis (1, 0, 0) gives -2.
  for (int i = 0; i < 3; ++i) scale[i] = std::copysign(glm::length(Vec3{world[i]}), glm::dot(axes[i], Vec3{world[i]}));
  return scale;
}

void Node::SetPosition(Vec3 position) {
  if (!parent_) return SetLocalPosition(position);
  // Under a parent of no size every local position is the same place: keep the one it has.
  if (parent_->WorldScale() != Vec3{0}) SetLocalPosition(parent_->PointToLocal(position));
}

void Node::SetRotation(Quat rotation) {
  // Takes the parent's turn off the front: 120 degrees under a parent turned by 90 about the same
  // axis leaves 30.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

Vec3 Node::PointToLocal(Vec3 world) const {
  // Undoes the ancestors' poses first, then this node's position, rotation and scale. Without
  // rotation, 5 at position 1 and scale 2 becomes 2.
  const Vec3 turned = glm::conjugate(rotation_) * ((parent_ ? parent_->PointToLocal(world) : world) - position_);
  return glm::mix(turned / scale_, Vec3{0}, glm::equal(scale_, Vec3{0}));
}

}  // namespace engine
