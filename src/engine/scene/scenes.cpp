/*
 * Keeps the registered scene recipes and the scenes built from them in one per-run state. After
 * the launch, requests to load or unload only fill queues; the `internal` functions empty these,
 * building a root from its recipe or destroying it. Beside the scenes there are two lasting roots,
 * one for kept nodes and one for templates, each made on first use. Searches start at the kept
 * root and go on through the loaded scenes, so templates are left out.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/core/run_global.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

using internal::Lifecycle;

struct SceneRecipe {
  std::string name;
  SceneBuilder builder;
};

struct LoadedScene {
  int index;
  std::unique_ptr<Node> root;
};

struct SceneState {
  std::vector<SceneRecipe> recipes;
  std::vector<std::function<void()>> hooks;
  std::vector<LoadedScene> loaded;
  std::unique_ptr<Node> kept;
  std::unique_ptr<Node> templates;
  std::vector<int> to_load;
  std::vector<int> to_unload;
  bool unload_all_first = false;
  bool shutting_down = false;
};
RunGlobal<SceneState> state;

Ref<Node> KeptRoot() {
  if (!state.kept) {
    state.kept = Lifecycle::MakeRoot("Kept");
    state.kept->SetActive(true);
  }
  return state.kept.get();
}

void Load(int index) {
  const SceneRecipe& recipe = state.recipes.at(index);
  // The scene is listed before its builder runs, so `SceneRoot` and `NewestSceneRoot` already find
  // it from inside the builder.
  const Ref<Node> root = state.loaded.emplace_back(LoadedScene{index, Lifecycle::MakeRoot(recipe.name)}).root.get();
  Guarded(root.Id(), [&] { recipe.builder(root); });
  root->SetActive(true);
  SceneEvents.OnLoaded.Raise(index);
}

// Scenes change only between the frame's passes, so their roots can be freed at once.
void Unload(size_t position) {
  Lifecycle::Destroy(*state.loaded[position].root);
  Lifecycle::FinishFrame();
  state.loaded.erase(state.loaded.begin() + static_cast<std::ptrdiff_t>(position));
}

void UnloadAll() {
  while (!state.loaded.empty()) Unload(state.loaded.size() - 1);
}

void CollectTagged(Node& node, std::string_view tag, std::vector<Ref<Node>>& found) {
  // An inactive node hides its whole subtree, even children whose own flag is on.
  if (!node.ActiveSelf()) return;
  if (node.Tag() == tag) found.emplace_back(&node);
  for (const auto& child : node.ChildrenView()) CollectTagged(*child, tag, found);
}

}  // namespace

int RegisterScene(std::string name, SceneBuilder builder) {
  state.recipes.push_back({std::move(name), std::move(builder)});
  return static_cast<int>(state.recipes.size()) - 1;
}

void BeforeFirstScene(std::function<void()> hook) { state.hooks.push_back(std::move(hook)); }

void LaunchFirstScene() {
  // Emptying the list first lets a hook register another without disturbing this loop.
  for (const auto& hook : std::exchange(state.hooks, {})) Guarded({}, hook);
  Load(0);
}

void LoadSceneAdditive(int index) {
  // A bad index throws here, at the caller, and not later when the queue is worked off.
  if (index < 0 || index >= std::ssize(state.recipes)) throw Fault{fmt::format("there is no scene {}", index)};
  state.to_load.push_back(index);
}

void LoadScene(int index) {
  // Earlier requests are dropped: additive 2 and then `LoadScene(1)` loads only 1. An additive
  // request made afterwards still counts.
  state.to_load.clear();
  LoadSceneAdditive(index);
  state.unload_all_first = true;
}

void UnloadScene(int index) { state.to_unload.push_back(index); }

float SceneProgress(int index) {
  // A loaded scene that has been requested again reads 0 while that request waits.
  const bool waiting = std::find(state.to_load.begin(), state.to_load.end(), index) != state.to_load.end();
  return !waiting && SceneRoot(index) ? 1 : 0;
}

Ref<Node> SceneRoot(int index) {
  for (const LoadedScene& scene : state.loaded) {
    if (scene.index == index) return scene.root.get();
  }
  return {};
}

void KeepAcrossLoads(Ref<Node> node) { node->SetParent(KeptRoot()); }

Ref<Node> Templates() {
  if (!state.templates) state.templates = Lifecycle::MakeRoot("Templates");
  return state.templates.get();
}

std::vector<Ref<Node>> SceneRoots() {
  std::vector<Ref<Node>> roots{KeptRoot()};
  for (const LoadedScene& scene : state.loaded) roots.emplace_back(scene.root.get());
  std::erase_if(roots, [](const Ref<Node>& root) { return !root; });
  return roots;
}

std::vector<Ref<Node>> FindTagged(std::string_view tag) {
  std::vector<Ref<Node>> found;
  for (const Ref<Node>& root : SceneRoots()) CollectTagged(*root, tag, found);
  return found;
}

bool IsShuttingDown() { return state.shutting_down; }

namespace internal {

Ref<Node> NewestSceneRoot() { return state.loaded.empty() ? KeptRoot() : Ref<Node>{state.loaded.back().root.get()}; }

void LoadRequestedScenes() {
  if (std::exchange(state.unload_all_first, false)) UnloadAll();
  // A request made by a builder lands in the fresh list and waits for the next call.
  for (const int index : std::exchange(state.to_load, {})) Load(index);
}

void UnloadRequestedScenes() {
  for (const int index : std::exchange(state.to_unload, {})) {
    // `Unload` erases from `loaded`, so the walk goes backwards. It takes every loaded copy of the
    // index.
    for (size_t i = state.loaded.size(); i-- > 0;) {
      if (state.loaded[i].index == index) Unload(i);
    }
  }
}

void DestroyAllScenes() {
  // Set first, so that code run by the teardown sees it through `IsShuttingDown`.
  state.shutting_down = true;
  UnloadAll();
  Lifecycle::Destroy(*KeptRoot());
  Lifecycle::Destroy(*Templates());
  Lifecycle::FinishFrame();
  state.kept.reset();
  state.templates.reset();
}

}  // namespace internal
}  // namespace engine
