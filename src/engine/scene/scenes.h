#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/run_global.h"
#include "engine/scene/node.h"

namespace engine {

/// Fills a scene's root. The root is inactive meanwhile, so all fields are wired before any `OnCreate` runs.
using SceneBuilder = std::function<void(Ref<Node> root)>;

/// Adds a scene to the game and returns its build index. Scene 0 is loaded at launch.
int RegisterScene(std::string name, SceneBuilder builder);
/// Runs `hook` once, before the first scene is loaded.
void BeforeFirstScene(std::function<void()> hook);
/// Runs the hooks and loads scene 0.
void LaunchFirstScene();

/// Loads a scene beside those that are loaded, at the start of the next frame.
void LoadSceneAdditive(int index);
/// At the start of the next frame, unloads every scene and loads this one.
void LoadScene(int index);
/// Destroys the scene at the end of the frame.
void UnloadScene(int index);
/// 1 once the scene is loaded, else 0.
float SceneProgress(int index);

struct SceneNotices {
  /// With the build index, once the scene's components have been created and enabled.
  Event<int> OnLoaded;
};
inline RunGlobal<SceneNotices> SceneEvents;

/// The root of a loaded scene, or empty.
Ref<Node> SceneRoot(int index);
/// Moves `node` out of its scene, so that it outlives it.
void KeepAcrossLoads(Ref<Node> node);
/// An inactive root that lasts for the run. Templates are built under it and cloned into a scene.
Ref<Node> Templates();

/// The root of the kept objects and then those of the loaded scenes, oldest first.
std::vector<Ref<Node>> SceneRoots();

/// The first component of that type in any scene, or empty. It walks the whole tree: keep the answer.
template <class T>
Ref<T> FindInScenes(Inactive inactive = Inactive::Skip) {
  for (const Ref<Node>& root : SceneRoots()) {
    if (const Ref<T> found = root->GetInChildren<T>(inactive)) return found;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> FindAllInScenes(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> all;
  for (const Ref<Node>& root : SceneRoots()) {
    for (const Ref<T>& found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
  }
  return all;
}

/// Every active node with that tag.
std::vector<Ref<Node>> FindTagged(std::string_view tag);

/// True while the run is being torn down.
bool IsShuttingDown();

}  // namespace engine
