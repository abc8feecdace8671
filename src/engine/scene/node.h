#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// Which pose stays as it is when a node gets a new parent.
enum class Keep { World, Local };
/// Whether a search looks at nodes that are switched off.
enum class Inactive { Skip, Include };

/// An object of the scene tree: a name, a pose, ordered children and components. Its parent owns it.
class Node final : public Object {
 public:
  /// A new active node at its parent's origin and on its parent's layer. Without a parent it goes under the root of
  /// the newest scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});
  Ref<Node> AddChild(std::string name) { return Create(std::move(name), this); }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string_view tag) { tag_ = tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  /// Sets the layer of this node and of everything below it.
  void SetLayerOfTree(int layer);
  /// The names from the scene's root down to this node.
  std::string Describe() const override;

  // Activity. The components' callbacks run inside `SetActive`, parents first.

  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const { return active_; }
  void SetActive(bool active);

  // The tree.

  /// Empty only for the root of a scene.
  Ref<Node> Parent() const { return parent_; }
  /// An empty `parent` stands for the root of the node's scene.
  void SetParent(Ref<Node> parent, Keep keep = Keep::World);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<Node> Child(int index) const;
  /// A snapshot, so the tree may change while it is walked.
  std::vector<Ref<Node>> Children() const;
  /// The children themselves, for walks that change nothing.
  const std::vector<std::unique_ptr<Node>>& ChildrenView() const { return children_; }
  int SiblingIndex() const;
  /// `index` is clamped.
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
  /// True for `ancestor` itself and everything below it.
  bool IsUnder(Ref<Node> ancestor) const;
  /// The nearest descendant of that name, active or not; "A/B" finds an A and then a B below it. Empty if there is
  /// none.
  Ref<Node> TryFind(std::string_view path) const;
  /// The same, but a missing node is a fault.
  Ref<Node> Find(std::string_view path) const;

  // The pose, relative to the parent.

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return EulerAngles(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(engine::Euler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

  // The pose in the world.

  Vec3 Position() const { return Vec3{WorldMatrix()[3]}; }
  Quat Rotation() const;
  Vec3 Euler() const { return EulerAngles(Rotation()); }
  /// Exact unless a rotated node lies under an unevenly scaled one.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(engine::Euler(degrees)); }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }
  /// Turns about the node's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(rotation_ * engine::Euler(degrees)); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  const Mat4& WorldMatrix() const {
    if (stale_) Refresh();
    return world_;
  }
  /// Changes whenever the world matrix may have.
  uint32_t PoseVersion() const {
    if (stale_) Refresh();
    return pose_version_;
  }
  Vec3 PointToWorld(Vec3 local) const { return Vec3{WorldMatrix() * Vec4{local, 1}}; }
  /// An axis of scale 0 gives 0.
  Vec3 PointToLocal(Vec3 world) const;
  /// Directions are only rotated.
  Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
  Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

  // For builders: `parent->AddChild("Tip")->At({0, 1, 0})->Tagged("Head")`. All are relative to the parent.

  Ref<Node> At(Vec3 position);
  Ref<Node> Turned(Vec3 degrees);
  Ref<Node> Scaled(Vec3 scale);
  Ref<Node> Scaled(float scale) { return Scaled(Vec3{scale}); }
  Ref<Node> Tagged(std::string_view tag);
  /// Moves the whole subtree to `layer`.
  Ref<Node> OnLayer(int layer);
  Ref<Node> Hidden();

  // Components.

  /// On an active node, `OnCreate` and `OnEnable` run before this returns.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> handle = component.get();
    if constexpr (std::is_copy_constructible_v<T>) {
      static_cast<Component&>(*component).copy_ = [](const Component& source) -> Component* {
        return new T(static_cast<const T&>(source));
      };
    }
    Attach(std::move(component));
    return handle;
  }

  /// The first component of that type, or empty.
  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(Own(&Is<T>));
  }
  /// Searches this node and then its descendants, depth first. With `Skip`, descendants that are switched off are
  /// left out, whatever the state of this node and its ancestors.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    return static_cast<T*>(Below(&Is<T>, inactive));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    for (Component* component : AllBelow(&Is<T>, inactive)) found.emplace_back(static_cast<T*>(component));
    return found;
  }
  /// Searches this node and then its ancestors.
  template <class T>
  Ref<T> GetInParents() const {
    return static_cast<T*>(Above(&Is<T>));
  }
  /// The components themselves, for walks that change nothing.
  const std::vector<std::unique_ptr<Component>>& ComponentsView() const { return components_; }
  /// A snapshot of the components, for calling them.
  std::vector<Ref<Component>> Components() const;

 private:
  friend class internal::Lifecycle;
  using Filter = bool (*)(const Component&);

  explicit Node(std::string name) : name_{std::move(name)} {}
  /// Copies everything but parent, children and components.
  Node(const Node& source);

  /// A dynamic cast compares the names of the classes on its way up, which makes searches slow, so its answer is
  /// remembered for each class of component. It depends on nothing else.
  template <class T>
  static bool Is(const Component& component) {
    struct Answer {
      const std::type_info* type = nullptr;
      bool is = false;
    };
    constexpr size_t kAnswers = 64;
    thread_local std::array<Answer, kAnswers> answers;
    const std::type_info& type = typeid(component);
    Answer& answer = answers[std::hash<const void*>{}(&type) / alignof(std::type_info) % kAnswers];
    if (answer.type != &type) answer = {&type, dynamic_cast<const T*>(&component) != nullptr};
    return answer.is;
  }
  Component* Own(Filter filter) const;
  Component* Above(Filter filter) const;
  Component* Below(Filter filter, Inactive inactive) const;
  std::vector<Component*> AllBelow(Filter filter, Inactive inactive) const;
  void Attach(std::unique_ptr<Component> component);
  void MarkStale();
  void Refresh() const;

  std::string name_;
  std::string tag_;
  int layer_ = kDefaultLayer;
  bool active_self_ = true;
  bool active_ = false;
  bool dying_ = false;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  mutable Mat4 world_{1};
  mutable Quat world_rotation_ = kNoRotation;
  mutable uint32_t pose_version_ = 0;
  mutable bool stale_ = true;  // A stale node's descendants are all stale.
};

/// Copies `source` and everything below it, as it is now, under `parent` (without one, under the newest scene's root).
/// The copy keeps the local pose, and its name gains "(Clone)". Meshes and materials stay shared.
Ref<Node> Clone(Ref<Node> source, Ref<Node> parent = {});
/// The same, placed in the world before its components' callbacks run.
Ref<Node> Clone(Ref<Node> source, Vec3 position, Quat rotation, Ref<Node> parent = {});
/// Clones a component's node, and returns the copy of the component.
template <std::derived_from<Component> T>
Ref<T> Clone(Ref<T> source, Ref<Node> parent = {}) {
  return Clone(source->Owner(), parent)->template Get<T>();
}

/// Destroys a node with its subtree, or one component, at the end of the frame in which `delay` seconds have passed.
/// An empty handle, or a second call, is harmless.
void Destroy(Ref<Object> node_or_component, float delay = 0);
/// Runs the callbacks and empties the handles at once.
void DestroyNow(Ref<Object> node_or_component);

/// Changes whenever a node or component is added, removed, moved in the tree, or switched on or off.
uint64_t TreeVersion();

}  // namespace engine
