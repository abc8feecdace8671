/*
 * Takes components through creation, switching, the frame's passes and destruction. A change in
 * the tree first settles the activity flags, then hands the affected components to
 * `UpdateRunning`, which compares the wanted state with `running_` and makes the callbacks.
 * Running components share one list, which `RunPass` walks and `FinishFrame` compacts. Delayed
 * destruction waits in `doomed` for `FinishFrame`, which also frees what has been buried.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/clone_map.h"
#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace {

struct Doomed {
  Ref<Object> object;
  double time;
};

struct LifecycleState {
  std::vector<Component*> running;  // Null where one has stopped since the last frame.
  // A component switched off and on before its start is listed twice; `started_` keeps `OnStart`
  // to one call.
  std::vector<Ref<Component>> unstarted;
  std::vector<Doomed> doomed;
  // Destroyed objects stay in memory until the frame ends, since one of their methods may be on the stack.
  std::vector<std::unique_ptr<Object>> graveyard;
};
RunGlobal<LifecycleState> state;

uint64_t tree_version = 0;

void Call(Component& component, void (Component::*callback)()) {
  Guarded(component.Id(), [&] { (component.*callback)(); });
}

// `object` must be in `owners`. Its pointer is moved out before the slot is erased, so the object
// outlives its removal.
template <class T>
void Bury(std::vector<std::unique_ptr<T>>& owners, const T& object) {
  const auto found = std::find_if(owners.begin(), owners.end(), [&](const auto& p) { return p.get() == &object; });
  state.graveyard.push_back(std::move(*found));
  owners.erase(found);
}

void ReserveTree(const Node& node, internal::CloneMap& map) {
  map.Reserve(node);
  for (const auto& component : node.ComponentsView()) map.Reserve(*component);
  for (const auto& child : node.ChildrenView()) ReserveTree(*child, map);
}

Node& CopyNamed(Ref<Node> source, Ref<Node> parent) {
  Node& copy = internal::Lifecycle::CopyUnder(*source, parent ? *parent : *internal::NewestSceneRoot());
  copy.SetName(copy.Name() + "(Clone)");
  return copy;
}

}  // namespace

namespace internal {

void TouchTree() { ++tree_version; }

std::unique_ptr<Node> Lifecycle::MakeRoot(std::string name) {
  std::unique_ptr<Node> root{new Node{std::move(name)}};
  root->active_self_ = false;
  return root;
}

void Lifecycle::FlagActivity(Node& node, std::vector<Ref<Component>>& affected) {
  const bool active = node.active_self_ && !node.dying_ && (!node.parent_ || node.parent_->active_);
  // An unchanged node ends the walk, since the flags below it depend only on it and on their own
  // switches. A child that is switched off therefore shields its subtree when its parent becomes
  // active.
  if (active == node.active_) return;
  node.active_ = active;
  for (const auto& component : node.components_) affected.emplace_back(component.get());
  for (const auto& child : node.children_) FlagActivity(*child, affected);
}

// All flags are set before the first callback, so that every callback sees the finished state.
void Lifecycle::UpdateActivity(Node& node) {
  // Counted even if no flag flips, because `SetParent` relies on this call to report a plain move.
  TouchTree();
  std::vector<Ref<Component>> affected;
  FlagActivity(node, affected);
  if (affected.empty()) return;
  if (!node.active_) StopRoutinesOfInactiveNodes();
  for (const Ref<Component>& component : affected) {
    // An earlier callback may have destroyed this component, which empties its handle.
    if (component) UpdateRunning(*component);
  }
}

void Lifecycle::UpdateRunning(Component& component) {
  if (!component.created_ && !component.dying_ && component.owner_->active_) {
    // Set before the call, so that an `OnCreate` which toggles its own component does not run
    // twice.
    component.created_ = true;
    Call(component, &Component::OnCreate);
  }
  // Worked out after `OnCreate`, which may have disabled the component, switched off its node or
  // destroyed either.
  const bool running = component.enabled_ && !component.dying_ && component.owner_->active_;
  if (running == component.running_) return;
  component.running_ = running;
  TouchTree();
  if (running) {
    component.running_index_ = static_cast<int>(state.running.size());
    state.running.push_back(&component);
    if (!component.started_) state.unstarted.emplace_back(&component);
    Call(component, &Component::OnEnable);
  } else {
    // The slot is cleared, not erased: a pass may be walking the list, and the other components'
    // indices must stay valid.
    state.running[component.running_index_] = nullptr;
    Call(component, &Component::OnDisable);
  }
}

std::unique_ptr<Node> Lifecycle::Copy(const Node& source) {
  std::unique_ptr<Node> copy{new Node{source}};
  for (const auto& component : source.components_) {
    // `Node::Add` sets `copy_` only for copy-constructible types, so a single component of another
    // type makes the whole clone fail.
    if (!component->copy_) throw Fault{"cannot clone " + component->Describe()};
    Component& twin = *copy->components_.emplace_back(component->copy_(*component));
    // The base copy constructor carries over only `enabled_`. Handing on `copy_` lets the clone be
    // cloned in turn.
    twin.owner_ = copy.get();
    twin.copy_ = component->copy_;
  }
  for (const auto& child : source.children_) copy->children_.emplace_back(Copy(*child))->parent_ = copy.get();
  return copy;
}

Node& Lifecycle::CopyUnder(const Node& source, Node& parent) {
  CloneMap map;
  // The whole subtree is entered before the first copy is made, since a handle may point to
  // something that is copied later.
  ReserveTree(source, map);
  std::unique_ptr<Node> copy = Copy(source);
  // Attached only when complete: `parent` may lie inside `source`, and a clone that throws leaves
  // the tree as it was.
  copy->parent_ = &parent;
  return *parent.children_.emplace_back(std::move(copy));
}

void Lifecycle::CollectDying(Node& node, std::vector<Ref<Component>>& components) {
  // `FlagActivity` reads this flag, so the subtree goes inactive even though its own switches stay
  // on.
  node.dying_ = true;
  for (const auto& component : node.components_) components.emplace_back(component.get());
  for (const auto& child : node.children_) CollectDying(*child, components);
}

void Lifecycle::NotifyDestroyed(Component& component) {
  // Already set if the `OnDisable` of a component under destruction destroys its node; the outer
  // call then goes on to `OnDestroy`.
  if (std::exchange(component.dying_, true)) return;
  UpdateRunning(component);
  if (component.created_) Call(component, &Component::OnDestroy);
}

void Lifecycle::RetireTree(Node& node) {
  node.Retire();
  for (const auto& component : node.components_) component->Retire();
  for (const auto& child : node.children_) RetireTree(*child);
}

void Lifecycle::Destroy(Node& node) {
  if (node.dying_) return;
  std::vector<Ref<Component>> components;
  CollectDying(node, components);
  // Switches the whole subtree off first, so its `OnDisable` calls come before the first
  // `OnDestroy` made below.
  UpdateActivity(node);
  for (const Ref<Component>& component : components) {
    if (component) NotifyDestroyed(*component);
  }
  // Handles are emptied only after the callbacks, so an `OnDestroy` can still reach other parts of
  // the subtree.
  RetireTree(node);
  if (node.parent_) Bury(node.parent_->children_, node);
  node.parent_ = nullptr;
  TouchTree();
}

void Lifecycle::Destroy(Component& component) {
  if (component.dying_) return;
  NotifyDestroyed(component);
  // The node may well stay active, so its activity does not end these routines.
  component.StopRoutines();
  component.Retire();
  Bury(component.owner_->components_, component);
  TouchTree();
}

void Lifecycle::RunStarts() {
  while (!state.unstarted.empty()) {
    // The list is swapped out because `OnStart` may enable components that add to it; the outer
    // loop picks those up. One that has stopped by its turn is skipped, and listed again when it
    // is next enabled.
    for (const Ref<Component>& component : std::exchange(state.unstarted, {})) {
      if (component && component->running_ && !std::exchange(component->started_, true)) {
        Call(*component, &Component::OnStart);
      }
    }
  }
}

void Lifecycle::RunPass(void (Component::*pass)()) {
  RunStarts();
  const size_t count = state.running.size();  // What is enabled during the pass waits for the next one.
  // Walked by index, as a callback may make the list grow. With three components, if the first
  // switches the third off and on, slot 2 becomes null and the component moves to slot 3, so it
  // misses this pass.
  for (size_t i = 0; i < count; ++i) {
    if (Component* component = state.running[i]) Call(*component, pass);
  }
}

void Lifecycle::FinishFrame() {
  // A disable callback may doom more.
  for (size_t i = 0; i < state.doomed.size(); ++i) {
    if (state.doomed[i].time <= Time.Now()) DestroyNow(state.doomed[i].object);
  }
  // Drops what was just destroyed, and also entries whose object was destroyed some other way
  // before its time.
  std::erase_if(state.doomed, [](const Doomed& doomed) { return !doomed.object; });

  std::erase(state.running, nullptr);
  // `UpdateRunning` clears the slot that this index names, so the indices must follow the
  // compaction.
  for (size_t i = 0; i < state.running.size(); ++i) state.running[i]->running_index_ = static_cast<int>(i);
  ReleaseEndedRoutines();
  std::exchange(state.graveyard, {}).clear();
}

}  // namespace internal

Ref<Node> Clone(Ref<Node> source, Ref<Node> parent) {
  const Ref<Node> copy = &CopyNamed(source, parent);
  internal::Lifecycle::UpdateActivity(*copy);
  return copy;
}

Ref<Node> Clone(Ref<Node> source, Vec3 position, Quat rotation, Ref<Node> parent) {
  const Ref<Node> copy = &CopyNamed(source, parent);
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  internal::Lifecycle::UpdateActivity(*copy);
  return copy;
}

void Destroy(Ref<Object> node_or_component, float delay) {
  if (!node_or_component) return;
  if (!node_or_component.As<Node>() && !node_or_component.As<Component>()) {
    throw Fault{"only nodes and components can be destroyed"};
  }
  // With delay 0 the entry is due at the next `FinishFrame`; asked for at time 10 with delay 2, it
  // waits for the first one at 12 or later.
  state.doomed.push_back({node_or_component, Time.Now() + delay});
}

void DestroyNow(Ref<Object> node_or_component) {
  if (const Ref<Node> node = node_or_component.As<Node>()) {
    internal::Lifecycle::Destroy(*node);
  } else if (const Ref<Component> component = node_or_component.As<Component>()) {
    internal::Lifecycle::Destroy(*component);
  }
}

uint64_t TreeVersion() { return tree_version; }

}  // namespace engine
