#pragma once

#include "engine/scene/node.h"

namespace engine::internal {

/// The one place that calls components back: creation, switching, the frame's passes, cloning and destruction.
class Lifecycle {
 public:
  /// A node with no parent, which the caller owns. It starts inactive.
  static std::unique_ptr<Node> MakeRoot(std::string name);
  /// Brings `node` and its subtree in line with their switches, running the callbacks that this calls for.
  static void UpdateActivity(Node& node);
  static void UpdateRunning(Component& component);
  /// A copy of `source` under `parent` that has not been activated yet.
  static Node& CopyUnder(const Node& source, Node& parent);
  static void Destroy(Node& node);
  static void Destroy(Component& component);

  /// Calls `pass` on every running component in the order they were enabled, after any `OnStart` that is due.
  static void RunPass(void (Component::*pass)());
  /// Destroys what is due, and frees what was destroyed. No callback may be on the stack.
  static void FinishFrame();

 private:
  static void FlagActivity(Node& node, std::vector<Ref<Component>>& affected);
  static std::unique_ptr<Node> Copy(const Node& source);
  static void CollectDying(Node& node, std::vector<Ref<Component>>& components);
  static void NotifyDestroyed(Component& component);
  static void RetireTree(Node& node);
  static void RunStarts();
};

void TouchTree();

/// Where a node without a parent goes.
Ref<Node> NewestSceneRoot();
/// Carries out the scene loads that were asked for; and the unloads.
void LoadRequestedScenes();
void UnloadRequestedScenes();
void DestroyAllScenes();

}  // namespace engine::internal
