/*
 * Builds a splash scene in code, starts its loading controller and follows game time to see the
 * gameplay scene take over, the pattern scroll and the loader vanish late.
 */
#include "core/loading_controller.h"
#include "core/scene_indexes.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "tests/engine/engine_test.h"

namespace salon {
namespace {

using Loaders = EngineTest;

TEST_F(Loaders, TheSimplestOneSwapsTheScenesAndLingers) {
  Ref<LoadingController> loader;
  // Kept in order to show that scrolling moves a copy belonging to the image and leaves the shared
  // material at offset 0.
  const MaterialPtr shared = Material::CreateUnlit("Pattern");
  // Runs when the scene is launched, and only then is `loader` filled.
  RegisterScene("Splash", [&](Ref<Node> root) {
    const Ref<Node> node = root->AddChild("Loader");
    loader = node->Add<LoadingController>();
    loader->m_LoadingView = node->Add<LoadingView>();
    loader->m_LoadingView->m_ProgressSlider = node->AddChild("Slider")->Add<Slider>();
    loader->m_LoadingView->m_Pattern = node->AddChild("Pattern")->Add<Image>();
    loader->m_LoadingView->m_Pattern->material = shared;
  });
  RegisterScene("Gameplay", [](Ref<Node>) {});
  LaunchFirstScene();
  loader->Start(loader->LoadGameplay());

  RunFor(5);
  EXPECT_TRUE(SceneRoot(kGameplaySceneIndex));
  EXPECT_FALSE(SceneRoot(kSplashSceneIndex));
  // The loader outlives its own scene: after 5 seconds the pattern has moved by 1.5, about 0.3 a
  // second.
  EXPECT_NEAR(loader->m_LoadingView->m_Pattern->material->GetTextureOffset().x, 1.5f, 0.05f);
  EXPECT_EQ(shared->GetTextureOffset(), Vec2{0});
  RunFor(5.5f);
  EXPECT_FALSE(loader);
}

}  // namespace
}  // namespace salon
