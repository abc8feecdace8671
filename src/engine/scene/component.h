#pragma once

#include "engine/core/object.h"
#include "engine/time/routine.h"

namespace engine {

class Collider;
class Node;
struct Contact;
namespace internal {
class Lifecycle;
}

/// A piece of behaviour on a node, which owns it.
///
/// `Clone` copy-constructs components: fields are copied, and handles into the cloned subtree follow it. Events,
/// callbacks, tweens and routines start empty. A copy constructor must not use the handles that it copies.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& source) : Object{source}, enabled_{source.enabled_} {}
  Component& operator=(const Component&) = delete;

  /// The node that this component sits on. Not yet set in the constructor.
  Node* Owner() const { return owner_; }

  /// The component's own switch.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// True between `OnEnable` and `OnDisable`: enabled, on a node that is active in the hierarchy.
  bool IsRunning() const { return running_; }

  /// Runs `routine` up to its first wait. It ends when stopped, or when the node is deactivated or destroyed;
  /// disabling the component leaves it running. On an inactive node it is not started, and an error is logged.
  RoutineHandle Start(Routine routine);
  void StopRoutines();

  std::string Describe() const override;

  /// Called once, when the node first becomes active in the hierarchy, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Called once, before the component's first step or update.
  virtual void OnStart() {}
  /// Called every physics step.
  virtual void OnStep() {}
  virtual void OnUpdate() {}
  /// Called after routines, tweens and animators.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Called only if `OnCreate` was.
  virtual void OnDestroy() {}

  /// A trigger overlap of a collider of this node, or of this node's body, with `other`.
  virtual void OnOverlapBegin(Collider& /*other*/) {}
  virtual void OnOverlapStay(Collider& /*other*/) {}
  virtual void OnOverlapEnd(Collider& /*other*/) {}
  /// The same for two solid colliders.
  virtual void OnContactBegin(const Contact& /*contact*/) {}
  virtual void OnContactStay(const Contact& /*contact*/) {}
  virtual void OnContactEnd(const Contact& /*contact*/) {}
  /// The pointer went down on a collider of this node; and came up again, wherever that was.
  virtual void OnPress() {}
  virtual void OnRelease() {}
  /// An event of the clip that this node's animator plays.
  virtual void OnClipEvent(std::string_view /*name*/) {}

 private:
  friend class Node;
  friend class internal::Lifecycle;

  Node* owner_ = nullptr;
  Component* (*copy_)(const Component&) = nullptr;
  int running_index_ = -1;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool dying_ = false;
};

}  // namespace engine
