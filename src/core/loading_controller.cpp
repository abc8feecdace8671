/*
 * Swaps the splash scene for the gameplay scene while a slider follows, and scrolls the pattern
 * behind it. The loader outlives the scene that it unloads, then destroys itself ten seconds
 * later.
 */
#include "core/loading_controller.h"

#include "core/scene_indexes.h"
#include "engine/render/render_tweens.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace salon {

void LoadingView::SetProgress(float value) { m_ProgressSlider->SetValue(value); }

void LoadingView::AnimatePattern(Vec2 start, Vec2 end) {
  MaterialPtr& material = m_Pattern->material;
  tween::Kill(material);
  // The copy keeps the scrolling off other users of the same material. The old tween is killed
  // first, while its material is still at hand.
  material = material->Copy();
  material->SetTextureOffset("_MainTex", start);
  tween::TextureOffset(material, end, 10).Ease(Ease::Linear).Loops(kForever);
}

Routine LoadingController::LoadGameplay() {
  KeepAcrossLoads(Owner());
  co_await NextFrame();

  LoadSceneAdditive(kGameplaySceneIndex);
  while (SceneProgress(kGameplaySceneIndex) < 1) {
    m_LoadingView->SetProgress(SceneProgress(kGameplaySceneIndex) / 2);
    co_await NextFrame();
  }
  UnloadScene(kSplashSceneIndex);
  while (SceneRoot(kSplashSceneIndex)) {
    m_LoadingView->SetProgress(1 - SceneProgress(kSplashSceneIndex) / 2);
    co_await NextFrame();
  }
  co_await Seconds(10);
  Destroy(Owner());
}

}  // namespace salon
