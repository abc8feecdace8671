/*
 * Lets code on one node listen to physics callbacks that the engine delivers to another. Each
 * relay component overrides one callback and raises its event; the free functions look up the
 * relay of the wanted kind on a node, adding it if needed, and attach or detach an owner and
 * method there. Listeners of one kind on one node thus share one event, and a listener has to be
 * removed through the function that matches the one that added it.
 */
#pragma once

#include "engine/physics/collider.h"
#include "foundation/prelude.h"

namespace salon {

/// Passes one kind of physics callback of its node on to listeners elsewhere.
template <class Payload>
class SubscribtionTrigger : public Component {
 public:
  Event<Payload> triggerEvent;

  // `Payload` is a reference type in each relay below, so `data` is the object the callback
  // received, passed on without a copy.
  void FireSubscribtionTriggerEvent(Payload data) const { triggerEvent.Raise(data); }
};

// A separate type for each callback lets `Get<Relay>` tell the relays on a node apart.
struct PhysicsCollisionStarted : SubscribtionTrigger<const Contact&> {
  void OnContactBegin(const Contact& contact) override { FireSubscribtionTriggerEvent(contact); }
};
struct PhysicsCollisionStay : SubscribtionTrigger<const Contact&> {
  void OnContactStay(const Contact& contact) override { FireSubscribtionTriggerEvent(contact); }
};
struct PhysicsCollisionExit : SubscribtionTrigger<const Contact&> {
  void OnContactEnd(const Contact& contact) override { FireSubscribtionTriggerEvent(contact); }
};
// An overlap brings just the other collider, not a contact, hence the different payload.
struct PhysicsTriggerStarted : SubscribtionTrigger<Collider&> {
  void OnOverlapBegin(Collider& other) override { FireSubscribtionTriggerEvent(other); }
};
struct PhysicsTriggerStay : SubscribtionTrigger<Collider&> {
  void OnOverlapStay(Collider& other) override { FireSubscribtionTriggerEvent(other); }
};
struct PhysicsTriggerExit : SubscribtionTrigger<Collider&> {
  void OnOverlapEnd(Collider& other) override { FireSubscribtionTriggerEvent(other); }
};

/// The event of a node's relay, which is added if the node has none.
template <class Relay>
auto& FindOrAddSubscriptionTrigger(Ref<Node> node) {
  const Ref<Relay> relay = node->Get<Relay>();
  // `auto&` hands out the relay's own event; listeners added to a copy would not be called.
  return (relay ? relay : node->Add<Relay>())->triggerEvent;
}

// Listening to another node's contacts: `AddOnTriggerEnterListener(m_Tip, this, &Needle::OnTouch)`. A collision's
// listener takes a `const Contact&`, a trigger's a `Collider&`.

void AddOnCollisionEnterListener(Ref<Node> node, auto owner, auto method) {
  // The `auto` parameters make each of these functions a template, so the definitions can stay in
  // a header without `inline`.
  FindOrAddSubscriptionTrigger<PhysicsCollisionStarted>(node).Add(owner, method);
}
void RemoveOnCollisionEnterListener(Ref<Node> node, auto owner, auto method) {
  FindOrAddSubscriptionTrigger<PhysicsCollisionStarted>(node).Remove(owner, method);
}
void AddOnCollisionStayListener(Ref<Node> node, auto owner, auto method) {
  FindOrAddSubscriptionTrigger<PhysicsCollisionStay>(node).Add(owner, method);
}
void RemoveOnCollisionStayListener(Ref<Node> node, auto owner, auto method) {
  FindOrAddSubscriptionTrigger<PhysicsCollisionStay>(node).Remove(owner, method);
}
void AddOnCollisionExitListener(Ref<Node> node, auto owner, auto method) {
  FindOrAddSubscriptionTrigger<PhysicsCollisionExit>(node).Add(owner, method);
}
void RemoveOnCollisionExitListener(Ref<Node> node, auto owner, auto method) {
  FindOrAddSubscriptionTrigger<PhysicsCollisionExit>(node).Remove(owner, method);
}
void AddOnTriggerEnterListener(Ref<Node> node, auto owner, auto method) {
  FindOrAddSubscriptionTrigger<PhysicsTriggerStarted>(node).Add(owner, method);
}
void RemoveOnTriggerEnterListener(Ref<Node> node, auto owner, auto method) {
  FindOrAddSubscriptionTrigger<PhysicsTriggerStarted>(node).Remove(owner, method);
}
void AddOnTriggerStayListener(Ref<Node> node, auto owner, auto method) {
  FindOrAddSubscriptionTrigger<PhysicsTriggerStay>(node).Add(owner, method);
}
void RemoveOnTriggerStayListener(Ref<Node> node, auto owner, auto method) {
  FindOrAddSubscriptionTrigger<PhysicsTriggerStay>(node).Remove(owner, method);
}
void AddOnTriggerExitListener(Ref<Node> node, auto owner, auto method) {
  FindOrAddSubscriptionTrigger<PhysicsTriggerExit>(node).Add(owner, method);
}
void RemoveOnTriggerExitListener(Ref<Node> node, auto owner, auto method) {
  // Like the other removals, this uses the adding lookup, so a node without the relay gets one.
  FindOrAddSubscriptionTrigger<PhysicsTriggerExit>(node).Remove(owner, method);
}

}  // namespace salon
