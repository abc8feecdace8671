/*
 * Walks the active scene trees and lists their enabled renderers, cameras and lights, so that
 * drawing need not search for them. The lists are kept between calls and refilled when the tree's
 * version differs from the one they were gathered at.
 */
#include "engine/render/scene_index.h"

#include "engine/core/run_global.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// The version is empty until the first call, which therefore always gathers.
struct CachedIndex {
  SceneIndex index;
  std::optional<std::uint64_t> tree_version;
};
RunGlobal<CachedIndex> cached;

void Gather(const Node& node, bool drawn_by_ancestor, SceneIndex& index) {
  // Leaves out everything below an inactive node too.
  if (!node.ActiveSelf()) return;
  bool children_are_drawn = drawn_by_ancestor;
  for (const std::unique_ptr<Component>& component : node.ComponentsView()) {
    if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
      if (renderer->Enabled() && !drawn_by_ancestor) index.renderers.push_back(renderer);
      // Applies to the children only, not to other renderers on this node, and even when this
      // renderer is disabled.
      children_are_drawn = children_are_drawn || renderer->DrawsDescendants();
    } else if (component->Enabled()) {
      // An exact match of type: a class derived from `Camera` would not be listed.
      if (typeid(*component) == typeid(Camera)) index.cameras.push_back(static_cast<Camera*>(component.get()));
      if (typeid(*component) == typeid(Light)) index.lights.push_back(static_cast<Light*>(component.get()));
    }
  }
  for (const std::unique_ptr<Node>& child : node.ChildrenView()) Gather(*child, children_are_drawn, index);
}

}  // namespace

const SceneIndex& SceneIndex::Current() {
  SceneIndex& index = cached.index;
  if (std::exchange(cached.tree_version, TreeVersion()) == TreeVersion()) return index;
  index.renderers.clear();
  index.cameras.clear();
  index.lights.clear();
  for (const Ref<Node>& root : SceneRoots()) Gather(*root, false, index);
  return index;
}

}  // namespace engine
