/*
 * Builds and edits the scene tree and searches it for nodes and components. A parent owns its
 * children through `children_`, while `parent_` is a plain pointer back, so a move has to change
 * both. Structural edits finish through `Lifecycle` or `TouchTree`, which keeps the activity flags
 * and the tree version in step. The component searches share one filter function and return raw
 * pointers, which the templates in the header turn into handles.
 */
#include "engine/scene/node.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

namespace engine {

using internal::Lifecycle;

// `active_` stays false and `stale_` true, so the copy can be activated later and works out its
// world matrix under its own parent.
Node::Node(const Node& source)
    : Object{source},
      name_{source.name_},
      tag_{source.tag_},
      layer_{source.layer_},
      active_self_{source.active_self_},
      position_{source.position_},
      rotation_{source.rotation_},
      scale_{source.scale_} {}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& above = parent ? *parent : *internal::NewestSceneRoot();
  Node& node = *above.children_.emplace_back(new Node{std::move(name)});
  node.parent_ = &above;
  node.layer_ = above.layer_;
  // Copied directly, without `UpdateActivity`: a new node is switched on and has no components to
  // call back.
  node.active_ = above.active_;
  internal::TouchTree();
  return &node;
}

void Node::SetLayerOfTree(int layer) {
  layer_ = layer;
  for (const auto& child : children_) child->SetLayerOfTree(layer);
}

std::string Node::Describe() const { return parent_ ? parent_->Describe() + "/" + name_ : name_; }

void Node::SetActive(bool active) {
  if (std::exchange(active_self_, active) != active) Lifecycle::UpdateActivity(*this);
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
  Node* above = parent.Pointer();
  if (!above) {
    for (above = this; above->parent_;) above = above->parent_;
  }
  if (above == parent_ || dying_) return;
  // `IsUnder` counts the node itself, so both itself and its descendants are refused as parents;
  // either would make a cycle cut off from the scene. A root cannot be moved at all.
  if (!parent_ || above->IsUnder(this)) throw Fault{"cannot put " + Describe() + " under " + above->Describe()};

  // Read before the move, while the old ancestors still determine the world pose.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  const auto place = parent_->children_.begin() + SiblingIndex();
  // Ownership is taken out first, or the erase would destroy this node.
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  above->children_.push_back(std::move(self));
  parent_ = above;
  // The local pose is the same, but the cached world pose came from the old parent.
  MarkStale();

  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 kept = scale_;
    // With a local scale of 1, the world scale shows what the ancestors contribute along the
    // node's axes, which is why the rotation is restored first. A world scale of 6 under an
    // inherited 2 gives a local 3. On an axis where the inherited scale is 0 nothing can restore
    // the size, so the old local value stays.
    SetLocalScale(1);
    const Vec3 inherited = WorldScale();
    SetLocalScale(glm::mix(scale / inherited, kept, glm::equal(inherited, Vec3{0})));
  }
  Lifecycle::UpdateActivity(*this);
}

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Fault{fmt::format("{} has no child {}", Describe(), index)};
  return children_[index].get();
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  // From the back: what is moved about in bulk was usually added last.
  const auto& siblings = parent_->children_;
  // The search needs no lower bound, because the parent's list contains this node.
  int index = static_cast<int>(siblings.size()) - 1;
  while (siblings[index].get() != this) --index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  const auto first = parent_->children_.begin();
  const auto from = first + SiblingIndex();
  const auto to = first + std::clamp(index, 0, parent_->ChildCount() - 1);
  // The nodes in between shift by one and keep their order. Moving A to index 2 in A B C D rotates
  // the first three, giving B C A D.
  if (from < to) std::rotate(from, from + 1, to + 1);
  if (to < from) std::rotate(to, from, from + 1);
  internal::TouchTree();
}

bool Node::IsUnder(Ref<Node> ancestor) const { return ancestor == this || (parent_ && parent_->IsUnder(ancestor)); }

Ref<Node> Node::TryFind(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  std::vector<const Node*> queue{this};
  // The queue grows as it is walked, level by level, so nearer nodes are met first.
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children_) {
      queue.push_back(child.get());
      if (child->name_ != name) continue;
      if (slash == std::string_view::npos) return child.get();
      // A match without the rest of the path below it does not end the search: with two nodes A of
      // which only the second has a B, "A/B" still finds that B.
      if (const Ref<Node> found = child->TryFind(path.substr(slash + 1))) return found;
    }
  }
  return {};
}

Ref<Node> Node::Find(std::string_view path) const {
  const Ref<Node> found = TryFind(path);
  if (!found) throw Fault{fmt::format("no node \"{}\" below {}", path, Describe())};
  return found;
}

Ref<Node> Node::At(Vec3 position) {
  SetLocalPosition(position);
  return this;
}

Ref<Node> Node::Turned(Vec3 degrees) {
  SetLocalEuler(degrees);
  return this;
}

Ref<Node> Node::Scaled(Vec3 scale) {
  SetLocalScale(scale);
  return this;
}

Ref<Node> Node::Tagged(std::string_view tag) {
  SetTag(tag);
  return this;
}

Ref<Node> Node::OnLayer(int layer) {
  SetLayerOfTree(layer);
  return this;
}

Ref<Node> Node::Hidden() {
  SetActive(false);
  return this;
}

void Node::Attach(std::unique_ptr<Component> component) {
  // Must precede `UpdateRunning`, which reads the owner's activity.
  component->owner_ = this;
  internal::TouchTree();
  // The component is in the list before its callbacks run, so `OnCreate` can already find it
  // through its node.
  Lifecycle::UpdateRunning(*components_.emplace_back(std::move(component)));
}

std::vector<Ref<Component>> Node::Components() const {
  std::vector<Ref<Component>> components;
  components.reserve(components_.size());
  for (const auto& component : components_) components.emplace_back(component.get());
  return components;
}

Component* Node::Own(Filter filter) const {
  for (const auto& component : components_) {
    if (filter(*component)) return component.get();
  }
  return nullptr;
}

Component* Node::Above(Filter filter) const {
  Component* found = Own(filter);
  return found || !parent_ ? found : parent_->Above(filter);
}

Component* Node::Below(Filter filter, Inactive inactive) const {
  if (Component* found = Own(filter)) return found;
  for (const auto& child : children_) {
    // Skipping a child skips its whole subtree, including nodes whose own switch is on.
    if (!child->active_self_ && inactive == Inactive::Skip) continue;
    if (Component* found = child->Below(filter, inactive)) return found;
  }
  return nullptr;
}

std::vector<Component*> Node::AllBelow(Filter filter, Inactive inactive) const {
  std::vector<Component*> found;
  // The lambda is passed to itself so that it can recurse. It adds a node's own components before
  // those of its children, the same order in which `Below` searches.
  const auto visit = [&](const auto& self, const Node& node) -> void {
    for (const auto& component : node.components_) {
      if (filter(*component)) found.push_back(component.get());
    }
    for (const auto& child : node.children_) {
      if (child->active_self_ || inactive == Inactive::Include) self(self, *child);
    }
  };
  visit(visit, *this);
  return found;
}

}  // namespace engine
