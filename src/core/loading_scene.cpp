/*
 * Swaps the splash scene for the gameplay scene behind a smoothly filling bar, then fades out and
 * tells the game manager that the game has launched. `FollowProgress` serves both halves of the
 * swap.
 */
#include "core/loading_scene.h"

#include "core/game_manager.h"
#include "core/scene_indexes.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget_tweens.h"

namespace salon {
namespace {

/// The share of the bar that stands for loading; the rest is unloading.
constexpr float kLoadingShare = 0.9f;
constexpr float kBarsPerSecond = 0.5f;

}  // namespace

void LoadingScene::OnStart() {
  KeepAcrossLoads(Owner());
  Start(Load());
}

Routine LoadingScene::Load() {
  loadingBar->fill = 0;
  co_await SwapScenes();
  CloseLoadingView();
}

Routine LoadingScene::SwapScenes() {
  LoadSceneAdditive(kGameplaySceneIndex);
  co_await FollowProgress(0, kLoadingShare, [] { return SceneProgress(kGameplaySceneIndex); });
  co_await NextFrame();
  UnloadScene(kSplashSceneIndex);
  co_await FollowProgress(kLoadingShare, 1 - kLoadingShare, [] { return 1 - SceneProgress(kSplashSceneIndex); });
}

Routine LoadingScene::FollowProgress(float start, float span, float (*progress)()) {
  while (true) {
    // Half loaded gives a goal of 0.45, half unloaded 0.95.
    const float goal = start + span * progress();
    if (loadingBar->fill < goal) {
      // The bar moves at a limited speed, so filling it takes at least about two seconds, however
      // fast the scenes load. The phase ends only once the bar has caught up.
      loadingBar->fill = MoveTowards(loadingBar->fill, goal, kBarsPerSecond * Time.Delta());
    } else if (progress() >= 1 && MayProceed()) {
      co_return;
    }
    co_await NextFrame();
  }
}

void LoadingScene::CloseLoadingView() {
  tween::Fade(m_LoadingCanvasGroup, 0, 0.3f).Ease(Ease::Linear).OnComplete(this, [this] { Destroy(Owner()); });
  GameManager::Instance()->OnGameLaunch();
}

}  // namespace salon
